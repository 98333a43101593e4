#pragma once

#include <string>
#include <vector>

namespace gannet {

// The IPv4 and IPv6 addresses of a host as text, in the resolver's order; never empty. A numeric
// address gives itself. Blocks, and throws when the name is unknown.
std::vector<std::string> LookUpHost(const std::string& name);

std::string LocalHostName();

// Whether the whole text is a numeric IPv4 or IPv6 address.
bool IsNumericAddress(const std::string& text);

}  // namespace gannet
