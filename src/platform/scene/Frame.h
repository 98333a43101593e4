#pragma once

#include "platform/base/Callback.h"

namespace gannet {

// The steps of one frame, in order. Behaviours and tasks run first within their step.
enum class FramePhase {
  Input,        // devices and the event system; start hooks follow it
  FixedUpdate,  // zero or more times, after the behaviours' fixed updates
  Update,       // after the behaviours' updates, before tasks resume
  Animation,    // tweens, clips and media, after tasks
  LateUpdate,   // after the behaviours' late updates; pending destructions follow it
  Canvas,       // layout and mesh rebuilds
  Render,
  End,  // after the tasks that wait for the frame's end
};

// Runs frames. The systems of higher layers join a phase once, when they are installed.
class Frame {
public:
  // An exception from a system is logged and the frame goes on.
  static void AddSystem(FramePhase phase, Action system);

  // Runs once at the start of the next frame. Any thread may call it.
  static void Post(Action action);

  // `stepped` says that the time is a fixed step and not the wall clock's. Lua must not be running.
  static void Run(float deltaTime, bool stepped = true);

  // The pause and quit hooks of every created behaviour on an active object.
  static void NotifyPause(bool paused);
  static void NotifyQuit();

  // Destroys every scene object, then every asset.
  static void Shutdown();
};

}  // namespace gannet
