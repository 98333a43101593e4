#pragma once

#include <string>

namespace gannet {

// A random identifier as 36 lower-case characters with hyphens. Seeding `Random` does not affect
// it.
std::string NewGuid();

}  // namespace gannet
