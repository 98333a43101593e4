#include "app/Run.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "app/EmptyPackage.h"
#include "app/ScriptPlayer.h"
#include "core/threads/XThreadData.h"
#include "platform/assets/Package.h"
#include "platform/base/Files.h"
#include "platform/host/Application.h"
#include "platform/host/Preferences.h"
#include "platform/host/Screen.h"
#include "platform/host/Window.h"
#include "platform/media/SoundDevice.h"
#include "platform/render/pipeline/Graphics.h"
#include "platform/scene/Frame.h"
#include "resources/bundles/XAssetBundleInfo.h"

namespace gannet {
namespace {

// Runs frames by the wall clock at the application's rate, or at once by a fixed step.
class FrameLoop {
public:
  explicit FrameLoop(std::optional<float> fixedStep) : mFixedStep(fixedStep) {}

  void RunFrame() {
    const float elapsed = mFixedStep ? *mFixedStep : AwaitTurn();
    Window::PollEvents();
    Frame::Run(elapsed, mFixedStep.has_value());
  }

private:
  using Clock = std::chrono::steady_clock;

  // A window that waits for its display is held back by that, not by this limit.
  static int FrameRate() {
    const int unlimited = Window::IsOpen() && !Application::IsPaused() ? 144 : 60;
    return Application::targetFrameRate > 0 ? Application::targetFrameRate : unlimited;
  }

  float AwaitTurn() {
    std::this_thread::sleep_until(mLast + std::chrono::microseconds(1'000'000 / FrameRate()));
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(mLast, now)).count();
  }

  std::optional<float> mFixedStep;
  Clock::time_point mLast = Clock::now();
};

std::string UserDataFolder() {
  if (const char* folder = std::getenv("XDG_DATA_HOME"); folder != nullptr && *folder != '\0') {
    return std::string(folder) + "/gannet";
  }
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : ".") + "/.local/share/gannet";
}

void PrepareHost(const RunOptions& options) {
  const std::string data = options.dataFolder.empty() ? UserDataFolder() : options.dataFolder;
  files::CreateFolder(data);
  Application::persistentDataPath = std::filesystem::canonical(data);
  Application::isHeadless = options.isHeadless;
  Screen::Resize(options.width, options.height);
  if (!options.package.empty()) {
    Package::Open(options.package);
  }
  if (!options.isHeadless) {
    Window::Open("Gannet", options.width, options.height);
  }
  // The first signal asks for an orderly end; a second one is not caught.
  for (const int request : {SIGINT, SIGTERM}) {
    std::signal(request, [](int received) {
      Application::Quit();
      std::signal(received, SIG_DFL);
    });
  }
}

}  // namespace

bool Run(const RunOptions& options) {
  std::optional<ScriptPlayer> player;
  if (!options.script.empty()) {
    player.emplace(options.script);
  }
  PrepareHost(options);
  std::optional<SoundDevice> sound;
  if (!options.isHeadless) {
    sound.emplace();
  }
  options.package.empty() ? StartEmptyPackage() : Package::LoadStartScene();

  FrameLoop loop(options.fixedStep);
  for (int frame = 0; !Application::IsQuitting(); ++frame) {
    if ((player && !player->Resume()) || frame == options.frames) {
      break;
    }
    loop.RunFrame();
  }
  if (!options.screenshot.empty()) {
    Graphics::SaveScreenshot(options.screenshot);
  }
  ShutDown();
  return !player || !player->HasFailed();
}

void ShutDown() {
  Frame::NotifyQuit();
  XThreadData::StopAll();
  Frame::Shutdown();
  XThreadData::StopAll();
  XAssetBundleInfo::ReleaseAll();
  LogExceptions(Preferences::Save);
}

}  // namespace gannet

#ifdef __SANITIZE_THREAD__
// Mesa's software driver and FFmpeg's decoding threads hand work over through atomics in code that
// is not instrumented, so the sanitizer sees their own buffers and fences race.
extern "C" const char* __tsan_default_suppressions() {
  return "race:swrast_dri.so\n"
         "race:libavcodec.so\n"
         "race:libavutil.so\n";
}
#endif
