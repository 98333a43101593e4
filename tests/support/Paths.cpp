/*
 * Builds paths from the source and build folders fixed at compile time, and manages temporary
 * folders that are removed with their object.
 */
#include "support/Paths.h"

#include <cstdlib>
#include <filesystem>

#include "platform/base/Exception.h"
#include "platform/base/Files.h"

namespace gannet::test {

std::string SourcePath(std::string_view relative) {
  return fmt::format("{}/{}", GANNET_SOURCE_DIR, relative);
}

std::string ExecutablePath() {
  return GANNET_BINARY_DIR "/gannet";
}

TempFolder::TempFolder() : mPath(std::filesystem::temp_directory_path() / "gannet-XXXXXX") {
  // mkdtemp replaces the six X's in place, so `mPath` then holds the real, unique name.
  if (mkdtemp(mPath.data()) == nullptr) {
    throw IOException("cannot create {}", mPath);
  }
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports a failure instead of throwing, which would end the
  // process in a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(mPath, ignored);
}

std::string TempFolder::operator/(std::string_view relative) const {
  return fmt::format("{}/{}", mPath, relative);
}

std::string TempFolder::Write(std::string_view relative, std::string_view bytes) const {
  std::string path = *this / relative;
  files::CreateParentFolder(path);
  files::Write(path, bytes);
  return path;
}

}  // namespace gannet::test
