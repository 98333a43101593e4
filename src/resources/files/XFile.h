#pragma once

#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Files.h"

namespace gannet {

class XGzipArchiver;

// File operations for Lua and the services. A failure is an IOException.
class XFile {
public:
  static std::string ReadAllBytes(std::string_view fileName) { return files::Read(fileName); }
  static std::string ReadAllText(std::string_view fileName) { return files::ReadText(fileName); }
  static std::vector<std::string> ReadAllLines(std::string_view fileName);

  // These create no folder.
  static void WriteAllText(std::string_view fileName, std::string_view text) {
    files::Write(fileName, text);
  }
  static void AppendAllText(std::string_view fileName, std::string_view text) {
    files::Append(fileName, text);
  }
  static void WriteAllBytes(std::string_view fileName, std::string_view bs) {
    files::Write(fileName, bs);
  }

  static bool Exists(std::string_view fileName) { return files::IsFile(fileName); }
  static int64_t GetFileSize(std::string_view path) { return files::Size(path); }
  static void Delete(std::string_view path) { files::Delete(path); }

  // Both create the folder of `dest`, and replace it only when the new file is there.
  static void Move(std::string_view path, std::string_view dest) { files::Move(path, dest); }
  static void Copy(std::string_view path, std::string_view dest) { files::Copy(path, dest); }

  // The same goes for these, which unpack a gzip file. The archiver is registered under `dest`.
  static void DeCompress(std::string_view path, std::string_view dest);
  static std::shared_ptr<XGzipArchiver> DeCompressAsync(
      std::string_view path, std::string_view dest,
      Callback<void(int64_t curSize, int64_t totalSize)> progressCall, Action finish);
};

}  // namespace gannet
