#pragma once

#include "platform/base/Console.h"
#include "platform/script/LuaHandles.h"

namespace gannet {

class TypeRegistry;

// Plays the file of `--script` as a coroutine of the game's state, between frames. That file, and
// those it runs with `dofile`, alone see the table `Host`, which plays the phone.
class ScriptPlayer {
public:
  // Made before start-up, so that the script can read start-up's console lines.
  explicit ScriptPlayer(std::string path);
  ~ScriptPlayer();

  // Runs the script up to its next wait. False once it has ended.
  bool Resume();
  bool HasFailed() const { return mHasFailed; }

  static void RegisterTypes(TypeRegistry& types);

private:
  void Begin();

  std::string mPath;
  std::string mText;
  Callback<void(const LogLine&)> mListener;
  std::optional<LuaFunction> mStep;
  bool mHasFailed = false;
};

}  // namespace gannet
