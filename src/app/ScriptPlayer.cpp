/*
 * Lets a Lua script drive the running game. The listener set in the constructor copies console
 * lines into one process-wide transcript. The first `Resume` has `Begin` load the first embedded
 * script into the game's Lua state, and keeps the function it returns as the step. Each `Resume`
 * calls that step once, and an exception on the way is logged, marks the run as failed and ends
 * the script. The static functions of `RegisterTypes` are what the script acts through.
 */
#include "app/ScriptPlayer.h"

#include <chrono>
#include <thread>

#include "core/scripting/LuaClient.h"
#include "platform/base/EmbeddedFile.h"
#include "platform/base/Files.h"
#include "platform/base/Scope.h"
#include "platform/host/Application.h"
#include "platform/host/Input.h"
#include "platform/host/MemoryUsage.h"
#include "platform/host/Screen.h"
#include "platform/host/phone/PhoneMessages.h"
#include "platform/render/pipeline/Graphics.h"
#include "platform/types/TypeRegistry.h"
#include "resources/bundles/XAssetBundleManager.h"

namespace gannet {

std::span<const EmbeddedFile> PlayerScripts();

namespace {

constexpr const char* HOST_TYPE = "ScriptHost";

struct Transcript {
  std::vector<std::string> lines;
};

// The phase is a template argument, so that each instance is a plain function of x and y that can
// be bound by itself. All of them move touch 0, so a script has one finger.
template <TouchPhase PHASE>
void MovePointer(float x, float y) {
  Input::QueueTouch(0, {x, y}, PHASE);
}

void PressKey(std::string_view name) {
  Input::QueueKey(name, true);
  Input::QueueKey(name, false);
}

// Empty slots count as zero: reference counts of 2, none and 1 give 3.
int CountBundleReferences() {
  int count = 0;
  for (const auto& bundle : XAssetBundleManager::GetInfos()) {
    count += bundle ? bundle->refCount : 0;
  }
  return count;
}

// The steady clock's zero is arbitrary, so only the difference of two readings means anything.
double WallTime() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// The file is read through `mPath`, as `path` has been moved from by then; `mPath` must therefore
// stay declared before `mText`. The listener captures nothing, because the bound `Console`
// function is static and has no player to ask.
ScriptPlayer::ScriptPlayer(std::string path)
    : mPath(std::move(path)), mText(files::Read(mPath)), mListener([](const LogLine& line) {
        Immortal<Transcript>().lines.push_back(line.ToString());
      }) {
  Console::onLine += mListener;
}

ScriptPlayer::~ScriptPlayer() {
  Console::onLine -= mListener;
}

// This waits for the first `Resume`, since the Lua state does not exist until the start scene or
// the empty package has opened one.
void ScriptPlayer::Begin() {
  LuaState* state = LuaClient::GetMainState();
  if (state == nullptr) {
    throw InvalidOperationException("the package has opened no Lua state for {}", mPath);
  }
  mStep = state->Load(PlayerScripts().front().text, "Host")
              .Call<LuaFunction>(state->ClassTable(*Type::Find(HOST_TYPE)),
                                 state->ClassTable(*Type::Find("Host.Phone")), mText, mPath);
}

bool ScriptPlayer::Resume() {
  try {
    if (!mStep) {
      Begin();
    }
    // A script that has closed the game's state cannot go on, and has not ended.
    if (!*mStep) {
      throw InvalidOperationException("the Lua state closed before {} ended", mPath);
    }
    return mStep->Call<bool>();
  } catch (const std::exception& error) {
    Console::LogException(error);
    mHasFailed = true;
    return false;
  }
}

// `Begin` looks this type up by the same name, so it must be registered before a script starts.
// `Console` hands over the gathered lines and leaves the list empty, so a script reads each line
// once.
void ScriptPlayer::RegisterTypes(TypeRegistry& types) {
  types.Statics(HOST_TYPE)
      .Hidden()
      .Static("PointerDown", &MovePointer<TouchPhase::Began>)
      .Static("PointerMove", &MovePointer<TouchPhase::Moved>)
      .Static("PointerUp", &MovePointer<TouchPhase::Ended>)
      .Static("Key", &PressKey)
      .Static("Type", &Input::QueueText)
      .Static("Resize", &Screen::Resize)
      .Static("SafeArea",
              [](float x, float y, float width, float height) {
                Screen::SetSafeArea({x, y, width, height});
              })
      .Static("Pause", [] { Application::SetPaused(true); })
      .Static("Resume", [] { Application::SetPaused(false); })
      .Static("LowMemory", [] { Application::lowMemory(); })
      .Static("PlatformMessage", &SendPlatformMessage)
      .Static("Screenshot", &Graphics::SaveScreenshot)
      .Static("Console", [] { return std::exchange(Immortal<Transcript>().lines, {}); })
      .Static("BundleReferences", &CountBundleReferences)
      .Static("HeapInUse", [] { return MemoryUsage::Now().allocated; })
      .Static("WallTime", &WallTime)
      .Static("Nap", [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
}

}  // namespace gannet
