/*
 * Checks two on-screen diagnostic components through their effects: the console by its stored
 * lines and the colours in a screenshot, the profiler by its text before and after a texture is
 * destroyed. Frames must run after each change, before the result is read.
 */
#include <gmock/gmock.h>

#include "core/diagnostics/XConsole.h"
#include "core/diagnostics/XProfilerTools.h"
#include "platform/render/pipeline/Graphics.h"
#include "platform/render/pipeline/RenderPipeline.h"
#include "support/Runtime.h"

namespace gannet {
namespace {

// Steps through four bytes per pixel and leaves alpha out of the comparison.
int CountPixels(Texture2D& picture, Color32 color) {
  const std::span<const uint8_t> bytes = picture.RawPixels();
  int count = 0;
  for (size_t at = 0; at < bytes.size(); at += 4) {
    count += bytes[at] == color.r && bytes[at + 1] == color.g && bytes[at + 2] == color.b;
  }
  return count;
}

TEST(XConsole, KeepsTheLatestLinesAndShowsThemInTheirColours) {
  test::Runtime runtime;
  const Ref<XConsole> console = Create<GameObject>()->AddComponent<XConsole>();
  // Of 260 lines the latest 250 stay, so the first kept is 11, and the error at 12 is still there
  // to be drawn in red.
  for (int line = 1; line <= 260; ++line) {
    line == 12 ? Console::LogError("错误：田") : Console::Log(std::to_string(line));
  }
  ASSERT_EQ(console->Lines().size(), 250u);
  EXPECT_EQ(console->Lines().front().str, "11");

  for (const bool visible : {true, false}) {
    console->Visible = visible;
    runtime.Frames(3);
    const Ref<Texture2D> picture = Graphics::CaptureScreenshotAsTexture();
    EXPECT_EQ(CountPixels(*picture, {255, 0, 0}) > 20, visible);
    EXPECT_EQ(CountPixels(*picture, {0, 255, 0}) > 20, visible);
  }
}

TEST(XProfilerTools, FollowsTheDevicesTextures) {
  test::Runtime runtime;
  const Ref<XProfilerTools> tools = Create<GameObject>()->AddComponent<XProfilerTools>();
  // 1024 x 512 pixels of 4 bytes make 2097152 bytes, the 2MB expected below.
  const Ref<Texture2D> texture = Create<Texture2D>(1024, 512);
  texture->OnDevice();
  runtime.Frames(1);
  EXPECT_THAT(tools->GetStatsText(),
              testing::MatchesRegex("Total Used Memory: [0-9]+MB\nTotal Texture Memory: 2MB\n"));
  DestroyImmediate(texture);
  runtime.Frames(1);
  EXPECT_THAT(tools->GetStatsText(), testing::EndsWith("Texture Memory: 0MB\n"));
}

}  // namespace

}  // namespace gannet
