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
constexpr int MEMORY_ROUNDS = 3;
constexpr std::string_view FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// A number that the scenes of benchmarks/peer print at the end of a run, as "frame SECONDS" or
// "memory KILOBYTES".
double Reading(const test::ProcessResult& result, std::string_view program, std::string_view name) {
  const std::string prefix = fmt::format("{} ", name);
  for (const std::string_view line : SplitLines(result.output)) {
    if (result.status == 0 && line.starts_with(prefix)) {
      if (const std::optional<double> value = TryParseDouble(line.substr(prefix.size()))) {
        return *value;
      }
    }
  }
  throw InvalidOperationException("{} gave no {} ({}): {}", program, name, result.status,
                                  result.output);
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// The scenes of benchmarks/peer, packed for Gannet and laid out for the peer, and one Xvfb display
// of 720x1280 for both. Each program runs in a window of its own on the same software rasteriser,
// without a frame rate cap or vsync.
class PeerScenes {
public:
  PeerScenes() {
    const std::pair<std::string_view, std::string_view> copies[] = {
        {"scene.lua", "content/scripts/scene.lua"},
        {"gannet/scripts/Main.lua", "content/scripts/Main.lua"},
        {"scene.lua", "love/scene.lua"},
        {"love/main.lua", "love/main.lua"},
        {"love/conf.lua", "love/conf.lua"}};
    for (const auto& [from, to] : copies) {
      files::Copy(test::SourcePath(fmt::format("benchmarks/peer/{}", from)), mWork / to);
    }
    // The peer's labels use the font that Gannet's texts fall back on.
    files::Copy(FONT, mWork / "love/font.ttc");
    const test::ProcessResult packed =
        test::RunGannet({"pack", mWork / "content", mWork / "package"});
    if (packed.status != 0) {
      throw InvalidOperationException("{}", packed.output);
    }
  }

  test::ProcessResult Ours(std::string_view scene, int warmUp, int frames) const {
    return Run({test::ExecutablePath(), "run", mWork / "package", "--size", "720x1280", "--data",
                mWork / "data"},
               scene, warmUp, frames);
  }

  test::ProcessResult Peer(std::string_view scene, int warmUp, int frames) const {
    test::ProcessResult result = Run({"love", mWork / "love"}, scene, warmUp, frames);
    if (result.output.find("llvmpipe") == std::string::npos) {
      throw InvalidOperationException("the peer ran on another renderer: {}", result.output);
    }
    return result;
  }

private:
  test::ProcessResult Run(std::vector<std::string> command, std::string_view scene, int warmUp,
                          int frames) const {
    const std::vector<std::string> environment = {"/usr/bin/env",
                                                  "DISPLAY=" + mDisplay.Name(),
                                                  "SDL_VIDEODRIVER=x11",
                                                  "SDL_AUDIODRIVER=dummy",
                                                  "LIBGL_ALWAYS_SOFTWARE=1",
                                                  "GALLIUM_DRIVER=llvmpipe",
                                                  "vblank_mode=0",
                                                  fmt::format("PEER_SCENE={}", scene),
                                                  fmt::format("PEER_WARMUP={}", warmUp),
                                                  fmt::format("PEER_FRAMES={}", frames)};
    command.insert(command.begin(), environment.begin(), environment.end());
    return test::RunProcess(command);
  }

  test::TempFolder mWork;
  test::VirtualDisplay mDisplay{"720x1280", mWork.Path()};
};

// Gannet's median time per frame over the peer's, the two taking turns.
double PeerRatio(std::string_view scene) {
  const PeerScenes scenes;
  std::vector<double> ours;
  std::vector<double> peer;
  for (int round = 0; round < ROUNDS; ++round) {
    ours.push_back(Reading(scenes.Ours(scene, 30, 200), "gannet", "frame"));
    peer.push_back(Reading(scenes.Peer(scene, 30, 200), "love", "frame"));
  }
  return Median(ours) / Median(peer);
}

// The anonymous memory that a scene adds over the empty one, after a few frames, in Gannet over
// the peer: the medians of runs that take turns, the empty scene beside each.
double PeerMemoryRatio(std::string_view scene) {
  const PeerScenes scenes;
  const auto added = [&scenes, scene](auto run, std::string_view program) {
    const double empty = Reading((scenes.*run)("empty", 10, 10), program, "memory");
    return Reading((scenes.*run)(scene, 10, 10), program, "memory") - empty;
  };
  std::vector<double> ours;
  std::vector<double> peer;
  for (int round = 0; round < MEMORY_ROUNDS; ++round) {
    ours.push_back(added(&PeerScenes::Ours, "gannet"));
    peer.push_back(added(&PeerScenes::Peer, "love"));
  }
  fmt::print(stderr, "{}: gannet adds {:.0f} kB, the peer {:.0f} kB\n", scene, Median(ours),
             Median(peer));
  return Median(ours) / std::max(Median(peer), 1.0);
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

// The memory of 10,000 still sprites of one texture.
GANNET_BENCH(peer_memory_sprites, 3) {
  return PeerMemoryRatio("sprites");
}

// The memory of 200 labels of one font.
GANNET_BENCH(peer_memory_labels, 1) {
  return PeerMemoryRatio("labels");
}

}  // namespace gannet::bench
