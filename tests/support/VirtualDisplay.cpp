/*
 * Starts Xvfb and lets it choose a free display number, which it reports through a pipe. The
 * constructor blocks until that number arrives or the server ends.
 */
#include "support/VirtualDisplay.h"

#include <unistd.h>

#include "platform/base/Exception.h"
#include "platform/base/Text.h"

namespace gannet::test {

VirtualDisplay::VirtualDisplay(const std::string& size, const std::string& folder) {
  int ends[2];
  if (pipe(ends) != 0) {
    throw IOException("cannot make a pipe for the display's number");
  }
  std::vector<std::string> command = {"Xvfb",      "-displayfd", std::to_string(ends[1]),
                                      "-screen",   "0",          size + "x24",
                                      "-nolisten", "tcp"};
  if (!folder.empty()) {
    command.insert(command.end(), {"-fbdir", folder});
  }
  mServer.emplace(command, std::vector<std::string>{}, std::vector{ends[1]});
  // With this copy of the writing end still open, the read below would never see the end of the
  // pipe if the server died.
  close(ends[1]);
  // The server writes the number once it takes clients.
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && IsDigit(digit);) {
    mName += digit;
  }
  close(ends[0]);
  if (mName == ":") {
    throw IOException("the virtual display did not start");
  }
}

}  // namespace gannet::test
