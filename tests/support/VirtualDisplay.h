#pragma once

#include <optional>
#include <string>

#include "support/ChildProcess.h"

namespace gannet::test {

// A virtual display of its own, which ends with this object and serves clients one after another.
// Its picture is the file "Xvfb_screen0" in the folder.
class VirtualDisplay {
public:
  // `screen` as Xvfb takes it: "640x480x24".
  VirtualDisplay(const std::string& folder, const std::string& screen);

  // Such as ":1", for DISPLAY.
  std::string name = ":";

private:
  std::optional<ChildProcess> mServer;
};

}  // namespace gannet::test
