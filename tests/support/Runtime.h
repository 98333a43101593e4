#pragma once

#include <string>
#include <vector>

#include "platform/base/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/script/LuaState.h"
#include "support/Paths.h"

namespace gannet::test {

// The platform inside this process, for a test or benchmark that Lua cannot express: the types are
// registered and the systems installed, but no package is open. Everything is destroyed with it.
class Runtime {
public:
  static constexpr float FRAME_TIME = 1.0f / 60;

  Runtime();
  ~Runtime();

  void Frames(int count, float deltaTime = FRAME_TIME);

  // A live object from a template's text.
  Ref<GameObject> Spawn(std::string_view json, Transform* parent = nullptr,
                        const AssetResolver& resolve = {});

  // Runs the start component, with logging on, and gives the Lua state that it opens.
  LuaState& StartGame();

  // The messages of the error lines since the last call.
  std::vector<std::string> TakeErrors();

private:
  TempFolder mData;  // the persistent data folder, unless the test has set one
  std::vector<std::string> mErrors;
  Callback<void(const LogLine&)> mListener;
};

}  // namespace gannet::test
