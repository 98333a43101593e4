#pragma once

#include <string>
#include <string_view>

namespace gannet {

// The system's clipboard while there is a window, and one of the process's own otherwise.
class Clipboard {
public:
  static std::string GetText();
  static void SetText(std::string_view text);
};

}  // namespace gannet
