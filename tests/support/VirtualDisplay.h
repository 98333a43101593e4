#pragma once

#include <optional>
#include <string>

#include "support/ChildProcess.h"

namespace gannet::test {

// An X server of its own, without a screen or a GPU, that ends with this object. With a folder,
// its picture is the file "Xvfb_screen0" there.
class VirtualDisplay {
public:
  explicit VirtualDisplay(const std::string& size, const std::string& folder = "");

  // For DISPLAY, as ":12".
  const std::string& Name() const { return mName; }

private:
  std::optional<ChildProcess> mServer;
  std::string mName = ":";
};

}  // namespace gannet::test
