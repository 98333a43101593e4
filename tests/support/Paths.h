#pragma once

#include <string>
#include <string_view>

namespace gannet::test {

// A file of the checkout, such as "sample" or "tests/net/login.proto".
std::string SourcePath(std::string_view relative);

// The `gannet` executable of this build.
std::string ExecutablePath();

// A new empty folder that goes, with everything in it, when this object does.
class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return mPath; }
  std::string operator/(std::string_view relative) const;

  // Writes a file below the folder, with any folders it needs, and gives its path.
  std::string Write(std::string_view relative, std::string_view bytes) const;

private:
  std::string mPath;
};

}  // namespace gannet::test
