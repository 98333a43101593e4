#include "platform/base/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/base/Exception.h"
#include "platform/base/Text.h"
#include "platform/base/Utf.h"

namespace gannet::files {
namespace {

namespace fs = std::filesystem;
using Stream = std::unique_ptr<FILE, int (*)(FILE*)>;

void Check(const std::error_code& error, std::string_view action, std::string_view path) {
  if (error) {
    throw IOException("cannot {} \"{}\": {}", action, path, error.message());
  }
}

void CheckCall(bool succeeded, std::string_view action, std::string_view path) {
  if (!succeeded) {
    Check({errno != 0 ? errno : EIO, std::generic_category()}, action, path);
  }
}

Stream Open(std::string_view path, const char* mode) {
  Stream stream(std::fopen(std::string(path).c_str(), mode), std::fclose);
  CheckCall(stream != nullptr, "open", path);
  return stream;
}

Stream Put(std::string_view path, const char* mode, std::string_view bytes) {
  Stream stream = Open(path, mode);
  const bool written =
      bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1;
  CheckCall(written && std::fflush(stream.get()) == 0, "write", path);
  return stream;
}

void Rename(std::string_view from, std::string_view to) {
  std::error_code error;
  fs::rename(from, to, error);
  Check(error, "move", from);
}

std::string Sibling(std::string_view path) {
  return fmt::format("{}.partial", path);
}

void RequireFile(std::string_view path) {
  if (!IsFile(path)) {
    throw IOException("cannot find the file \"{}\"", path);
  }
}

std::vector<std::string> List(std::string_view folder, bool recursive,
                              bool (*wanted)(std::string_view)) {
  std::vector<std::string> paths;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (!recursive) {
      entry.disable_recursion_pending();
    }
    if (wanted(entry->path().native())) {
      paths.push_back(entry->path());
    }
  }
  Check(error, "list", folder);
  std::ranges::sort(paths);
  return paths;
}

}  // namespace

bool IsFile(std::string_view path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool IsFolder(std::string_view path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

int64_t Size(std::string_view path) {
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  return error ? 0 : static_cast<int64_t>(size);
}

std::string Read(std::string_view path) {
  RequireFile(path);
  const Stream stream = Open(path, "rbe");
  std::string bytes;
  bytes.reserve(static_cast<size_t>(Size(path)));
  char buffer[16384];
  while (const size_t count = std::fread(buffer, 1, sizeof(buffer), stream.get())) {
    bytes.append(buffer, count);
  }
  CheckCall(std::ferror(stream.get()) == 0, "read", path);
  return bytes;
}

std::string ReadText(std::string_view path) {
  return DecodeTextFile(Read(path));
}

void Write(std::string_view path, std::string_view bytes) {
  Put(path, "wbe", bytes);
}

void Append(std::string_view path, std::string_view bytes) {
  Put(path, "abe", bytes);
}

void WriteAtomically(std::string_view path, std::string_view bytes) {
  CreateParentFolder(path);
  const std::string partial = Sibling(path);
  CheckCall(fdatasync(fileno(Put(partial, "wbe", bytes).get())) == 0, "write", path);
  Rename(partial, path);
}

void Move(std::string_view from, std::string_view to) {
  RequireFile(from);
  CreateParentFolder(to);
  std::error_code error;
  fs::rename(from, to, error);
  if (error == std::errc::cross_device_link) {
    Copy(from, to);
    Delete(from);
    return;
  }
  Check(error, "move", from);
}

void Copy(std::string_view from, std::string_view to) {
  RequireFile(from);
  CreateParentFolder(to);
  const std::string partial = Sibling(to);
  std::error_code error;
  fs::copy_file(from, partial, fs::copy_options::overwrite_existing, error);
  Check(error, "copy", from);
  Rename(partial, to);
}

void Delete(std::string_view path) {
  std::error_code error;
  if (IsFile(path)) {
    fs::remove(path, error);
  }
  Check(error, "delete", path);
}

void DeleteFolder(std::string_view path) {
  std::error_code error;
  if (IsFolder(path)) {
    fs::remove_all(path, error);
  }
  Check(error, "delete", path);
}

void CreateFolder(std::string_view path) {
  std::error_code error;
  fs::create_directories(path, error);
  Check(error, "create the folder", path);
}

void CreateParentFolder(std::string_view path) {
  if (!Parent(path).empty()) {
    CreateFolder(Parent(path));
  }
}

void MoveFolder(std::string_view from, std::string_view to) {
  if (!IsFolder(from)) {
    throw IOException("cannot find the folder \"{}\"", from);
  }
  Rename(from, to);
}

std::vector<std::string> ListFiles(std::string_view folder, bool recursive) {
  return List(folder, recursive, IsFile);
}

std::vector<std::string> ListFolders(std::string_view folder, bool recursive) {
  return List(folder, recursive, IsFolder);
}

std::string_view Parent(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? "" : path.substr(0, std::max<size_t>(slash, 1));
}

std::string_view Name(std::string_view path) {
  return path.substr(path.rfind('/') + 1);
}

std::string_view Stem(std::string_view path) {
  const std::string_view name = Name(path);
  return name.substr(0, name.rfind('.'));
}

std::string_view Extension(std::string_view path) {
  return Name(path).substr(Stem(path).size());
}

bool StaysInside(std::string_view relative) {
  const std::string path = Replace(relative, "\\", "/");
  const bool hasDrive = path.size() >= 2 && IsLetter(path[0]) && path[1] == ':';
  return !path.empty() && path[0] != '/' && !hasDrive && path.find('\0') == std::string::npos &&
         !Contains("/" + path + "/", "/../");
}

}  // namespace gannet::files
