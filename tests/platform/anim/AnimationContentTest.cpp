/*
 * Feeds wrong animation JSON to the skeleton reader and to the reader of stored assets. Each case
 * must end in a FormatException whose message holds a given piece of text, so a refusal for
 * another reason does not pass.
 */
#include <gmock/gmock.h>

#include "platform/anim/animator/AnimatorController.h"
#include "platform/anim/skeleton/SkeletonReader.h"
#include "platform/io/Json.h"
#include "platform/types/Converter.h"
#include "support/Runtime.h"

namespace gannet {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct BadContent {
  const char* json;
  // Only a part of the message, so the rest of its wording may change.
  const char* complaint;
};

// The texts are valid JSON; what is wrong is their meaning. A bone that is its own parent is
// answered like one with an unknown parent, and key times of 1 and then 0 break the rule that time
// never goes back.
TEST(AnimationContent, BadSkeletonsAreRefusedByName) {
  for (const BadContent& bad : std::initializer_list<BadContent>{
           {R"({"bones": [{"name": "a", "parent": "a"}]})", "bone \"a\": there is no bone"},
           {R"({"bones": [{"name": "a", "scale": [1]}]})", "2 numbers"},
           {R"({"slots": [{"name": "s", "bone": "a"}]})", "slot \"s\""},
           {R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "tracks": [
               {"bone": "a", "rotate": [[1, 0], [0, 0]]}]}]})",
            "never go back"},
           {R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "tracks": [
               {"bone": "a", "rotate": [[]]}]}]})",
            "animation \"x\""},
       }) {
    EXPECT_THAT([&] { ReadSkeleton(ParseJson(bad.json)); },
                ThrowsMessage<FormatException>(HasSubstr(bad.complaint)));
  }
}

TEST(AnimationContent, BadClipsAndControllersAreRefused) {
  test::Runtime runtime;
  for (const BadContent& bad : std::initializer_list<BadContent>{
           {R"({"type": "AnimationClip", "tracks": [{"property": "active"}]})", "no keys"},
           {R"({"type": "AnimationClip", "tracks": [{"keys": [[0]]}]})", "one to four"},
           {R"({"type": "AnimatorController", "layers": [{"name": "a"}]})", "no states"},
           {R"({"type": "AnimatorController", "layers": [
               {"states": [{"name": "a"}], "transitions": [{"to": "b"}]}]})",
            "unknown state"},
       }) {
    // The caller asks only for some Asset; the "type" field in the JSON selects the kind that is
    // read.
    EXPECT_THAT([&] { ReadStoredValue(ParseJson(bad.json), TypeOf<Asset>(), {}); },
                ThrowsMessage<FormatException>(HasSubstr(bad.complaint)));
  }
}

}  // namespace

}  // namespace gannet
