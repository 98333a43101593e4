#pragma once

namespace gannet {

// Starts the game without a package: the start component with its defaults, and a `Main` that does
// nothing unless the data folder has one.
void StartEmptyPackage();

}  // namespace gannet
