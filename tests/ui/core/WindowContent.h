#pragma once

#include "support/Content.h"
#include "support/Paths.h"

namespace gannet::test {

// The windows of tests/ui/core/content, packed into `folder`, with the window manager set up.
inline LuaState& StartWindows(const TempFolder& folder) {
  LuaState& lua = StartContent(SourcePath("tests/ui/core/content"), folder / "package");
  lua.DoString("Gannet.XUIManager.Instance:Register('XUIManager') Gannet.XUIManager.Init()",
               "windows");
  return lua;
}

}  // namespace gannet::test
