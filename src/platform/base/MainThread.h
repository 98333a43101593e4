#pragma once

namespace gannet {

// Whether this is the thread that runs the frames and Lua.
bool IsMainThread();

}  // namespace gannet
