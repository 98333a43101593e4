#pragma once

#include <string_view>

namespace gannet {

// Downloads outlive a reinstallation, and would shadow the files of a newer package. This discards
// them when the number in "/update/fversion", which Lua writes, is below the build's. A failure is
// logged.
void DiscardDownloadsOlderThan(std::string_view resourceVersion);

}  // namespace gannet
