/*
 * Creates folders and lists what is in them. Both listings get their paths from the files
 * functions, which go into subfolders for `AllDirectories`, and then pass them through `Matching`.
 */
#include "resources/files/XDirectory.h"

#include "platform/base/Exception.h"
#include "platform/base/Text.h"

namespace gannet {
namespace {

std::vector<std::string> Matching(std::vector<std::string> paths, std::string_view pattern) {
  // The pattern sees the name alone. Example: "*.ab" keeps "ui/main.ab" and drops
  // "ui.ab/readme.txt".
  std::erase_if(paths,
                [&](const auto& path) { return !MatchesWildcard(files::Name(path), pattern); });
  return paths;
}

}  // namespace

void XDirectory::Create(std::string_view path, bool isDir) {
  // A bare file name such as "a.txt" has no parent folder to create, so it is refused. With
  // `isDir` the same text is a folder's name and is accepted.
  if (!isDir && !Contains(path, "/")) {
    throw IOException("\"{}\" names no folder", path);
  }
  isDir ? files::CreateFolder(path) : files::CreateParentFolder(path);
}

std::vector<std::string> XDirectory::GetDirectories(std::string_view path,
                                                    std::string_view searchPattern,
                                                    SearchOption option) {
  return Matching(files::ListFolders(path, option == SearchOption::AllDirectories), searchPattern);
}

std::vector<std::string> XDirectory::GetFiles(std::string_view path, std::string_view searchPattern,
                                              SearchOption searchOption) {
  return Matching(files::ListFiles(path, searchOption == SearchOption::AllDirectories),
                  searchPattern);
}

}  // namespace gannet
