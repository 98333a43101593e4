#pragma once

namespace gannet {

// Describes every folder's types and lets the systems join the frame. Only the first call does
// anything. A C++ test that needs either calls it first.
void RegisterEverything();

}  // namespace gannet
