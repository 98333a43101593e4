/*
 * Mixes two voices of one sound, a full one that plays once and a looping one at half volume, and
 * checks the sums, the clipping and the stop.
 */
#include "platform/media/SoundMixer.h"

#include <gmock/gmock.h>

namespace gannet {
namespace {

TEST(SoundMixer, AddsScalesClipsAndLoops) {
  const auto sound = std::make_shared<SoundSamples>(SoundSamples{{100, -100, 30000, -30000}});
  SoundMixer mixer;
  // The voices are told apart by the addresses of these variables; their values do not matter.
  const int once = 0;
  const int looping = 0;
  mixer.Start(&once, {sound, 1, false}, 0);
  mixer.Start(&looping, {sound, 0.5f, true}, 0);
  std::array<int16_t, 6> output{};
  mixer.Mix(output);
  // The first sample is 100 + 50 and the third 30000 + 15000, clipped to 32767. After four samples
  // the first voice has ended and the loop starts over with 50.
  EXPECT_THAT(output, testing::ElementsAre(150, -150, 32767, -32768, 50, -50));

  mixer.Stop(&looping);
  mixer.Mix(output);
  EXPECT_THAT(output, testing::Each(0));
}

}  // namespace

}  // namespace gannet
