#include "support/VirtualDisplay.h"

#include <unistd.h>

#include "platform/base/Exception.h"
#include "platform/base/Text.h"

namespace gannet::test {

VirtualDisplay::VirtualDisplay(const std::string& folder, const std::string& screen) {
  int ends[2];
  if (pipe(ends) != 0) {
    throw IOException("no pipe for the display's number");
  }
  mServer.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen",
                                           "0", screen, "-fbdir", folder, "-nolisten", "tcp"},
                  std::vector<std::string>{}, std::vector{ends[1]});
  close(ends[1]);
  // The server writes its number once it takes clients.
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && IsDigit(digit);) {
    name += digit;
  }
  close(ends[0]);
}

}  // namespace gannet::test
