/*
 * Holds process-wide settings and two flags, quitting and paused. Quit only raises its flag, for
 * others to poll through IsQuitting.
 */
#include "platform/host/Application.h"

#include <atomic>
#include <utility>

#include "platform/base/Console.h"
#include "platform/host/Preferences.h"
#include "platform/scene/Frame.h"

namespace gannet {
namespace {

// Atomic, so Quit may be called from any thread; the pause flag has no such protection.
std::atomic<bool> sIsQuitting = false;
bool sIsPaused = false;

}  // namespace

std::string Application::dataPath;
std::string Application::streamingAssetsPath;
std::string Application::persistentDataPath;
bool Application::isHeadless = true;
int Application::targetFrameRate = -1;
Action Application::lowMemory;

void Application::Quit() {
  sIsQuitting = true;
}

bool Application::IsQuitting() {
  return sIsQuitting;
}

void Application::SetPaused(bool paused) {
  if (std::exchange(sIsPaused, paused) == paused) {
    return;
  }
  // The flag is already set and the save comes later, so behaviours see the new state and
  // preferences set during the notice are still saved.
  Frame::NotifyPause(paused);
  // A phone may end a paused application without another notice.
  if (paused) {
    LogExceptions(Preferences::Save);
  }
}

bool Application::IsPaused() {
  return sIsPaused;
}

}  // namespace gannet
