#include <fmt/format.h>

#include <algorithm>

#include "Bench.h"
#include "platform/base/Exception.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/VirtualDisplay.h"

namespace gannet::bench {
namespace {

constexpr int ROUNDS = 7;
constexpr std::string_view FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The mean time of a frame, which the scenes of benchmarks/peer print as "frame SECONDS".
double FrameTime(const test::ProcessResult& result, std::string_view program) {
  for (const std::string_view line : SplitLines(result.output)) {
    if (result.status == 0 && line.starts_with("frame ")) {
      if (const std::optional<double> seconds = TryParseDouble(line.substr(6))) {
        return *seconds;
      }
    }
  }
  throw InvalidOperationException("{} gave no frame time ({}): {}", program, result.status,
                                  result.output);
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// One scene of benchmarks/peer drawn by Gannet and by the peer, each in a 720x1280 window of the
// same virtual display on the same software rasteriser, without a frame rate cap or vsync, taking
// turns. The figure is Gannet's median time per frame over the peer's.
double PeerRatio(std::string_view scene) {
  const test::TempFolder work;
  const std::pair<std::string_view, std::string_view> copies[] = {
      {"scene.lua", "content/scripts/scene.lua"},
      {"gannet/scripts/Main.lua", "content/scripts/Main.lua"},
      {"scene.lua", "love/scene.lua"},
      {"love/main.lua", "love/main.lua"},
      {"love/conf.lua", "love/conf.lua"}};
  for (const auto& [from, to] : copies) {
    files::Copy(test::SourcePath(fmt::format("benchmarks/peer/{}", from)), work / to);
  }
  // The peer's labels use the font that Gannet's texts fall back on.
  files::Copy(FONT, work / "love/font.ttc");
  const test::ProcessResult packed = test::RunGannet({"pack", work / "content", work / "package"});
  if (packed.status != 0) {
    throw InvalidOperationException("{}", packed.output);
  }

  const test::VirtualDisplay display("720x1280", work.Path());
  const std::vector<std::string> environment = {
      "/usr/bin/env",          "DISPLAY=" + display.Name(),        "SDL_VIDEODRIVER=x11",
      "SDL_AUDIODRIVER=dummy", "LIBGL_ALWAYS_SOFTWARE=1",          "GALLIUM_DRIVER=llvmpipe",
      "vblank_mode=0",         "PEER_SCENE=" + std::string(scene), "PEER_WARMUP=30",
      "PEER_FRAMES=200"};
  const auto run = [&environment](std::vector<std::string> command) {
    command.insert(command.begin(), environment.begin(), environment.end());
    return test::RunProcess(command);
  };
  std::vector<double> ours;
  std::vector<double> peer;
  for (int round = 0; round < ROUNDS; ++round) {
    ours.push_back(FrameTime(run({test::ExecutablePath(), "run", work / "package", "--size",
                                  "720x1280", "--data", work / "data"}),
                             "gannet"));
    const test::ProcessResult peerRun = run({"love", work / "love"});
    if (peerRun.output.find("llvmpipe") == std::string::npos) {
      throw InvalidOperationException("the peer ran on another renderer: {}", peerRun.output);
    }
    peer.push_back(FrameTime(peerRun, "love"));
  }
  return Median(ours) / Median(peer);
}

}  // namespace

// Nothing drawn: what a frame costs of itself.
GANNET_BENCH(peer_empty, 1.0) {
  return PeerRatio("empty");
}

// 2,000 still sprites of one texture and 200 labels: a retained canvas against one drawn anew.
GANNET_BENCH(peer_still, 0.9) {
  return PeerRatio("still");
}

// The same, with every sprite moved from Lua in every frame.
GANNET_BENCH(peer_moving, 1.0) {
  return PeerRatio("moving");
}

}  // namespace gannet::bench
