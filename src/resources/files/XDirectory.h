#pragma once

#include <string>
#include <vector>

#include "platform/base/Files.h"

namespace gannet {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

// Folder operations for Lua and the services. A failure is an IOException.
class XDirectory {
public:
  static bool Exists(std::string_view path) { return files::IsFolder(path); }

  // Unless `isDir`, the path is a file's and its folder is meant.
  static void Create(std::string_view path, bool isDir);
  static void Move(std::string_view path, std::string_view dest) { files::MoveFolder(path, dest); }
  static void Delete(std::string_view path) { files::DeleteFolder(path); }

  // The pattern takes `*` and `?` and is matched against the last part of each path.
  static std::vector<std::string> GetDirectories(
      std::string_view path, std::string_view searchPattern,
      SearchOption option = SearchOption::AllDirectories);
  static std::vector<std::string> GetFiles(std::string_view path, std::string_view searchPattern,
                                           SearchOption searchOption);
};

}  // namespace gannet
