/*
 * Decodes a small glTF model, once whole and then with one detail changed at a time, and checks
 * the animations read and the messages of the errors. The model's text is loaded afresh from the
 * source tree, changed in memory and handed to the decoder through a lookup function, so the
 * damaged versions are not written to disk. A runtime has to exist before decoding, as the model
 * becomes game objects.
 */
#include <gmock/gmock.h>

#include "platform/assets/AssetDecoders.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/render/models/ModelFile.h"
#include "support/Paths.h"
#include "support/Runtime.h"

namespace gannet {
namespace {

using testing::HasSubstr;

std::string Resource(const std::string& name) {
  return files::Read(test::SourcePath("tests/platform/render/content/resources/" + name));
}

std::string Flag() {
  return Resource("Flag.gltf");
}

// The lookup answers for the model and its one picture and finds nothing else. It holds the bytes
// by reference, which is enough because the file object does not outlive this call.
void Decode(const std::string& bytes) {
  AssetFile file(
      "Flag.gltf", "Flag",
      [&bytes](const std::string& path) {
        return path == "Flag.gltf"     ? std::optional(bytes)
               : path == "corners.png" ? std::optional(Resource(path))
                                       : std::nullopt;
      },
      AssetDecoders::Provide);
  ModelFile::Decode(file);
}

std::string AsBinary(std::string json) {
  // Pads to a multiple of four, as the binary form demands: 10 bytes become 12. A length that
  // already fits gets four more spaces, which do no harm after the JSON.
  json.append(4 - json.size() % 4, ' ');
  const auto size = static_cast<uint32_t>(json.size());
  // A file header of 12 bytes and a chunk header of 8 make up the 20 added to the total size.
  const uint32_t header[] = {0x46546c67, 2, size + 20, size, 0x4e4f534a};
  return std::string(reinterpret_cast<const char*>(header), sizeof header) + json;
}

TEST(ModelFile, AnimationsComeWithPathsAndMirroredKeys) {
  test::Runtime runtime;
  std::vector<ModelAnimation> read;
  // Has to be set before decoding, which calls it. The animations are copied because the span need
  // not be valid after the call.
  ModelFile::animationsRead = [&read](AssetFile&, GameObject&,
                                      std::span<const ModelAnimation> all) {
    read.assign(all.begin(), all.end());
  };
  Decode(AsBinary(Flag()));
  const ModelChannel& channel = At(At(read, 0).channels, 0);
  EXPECT_EQ(channel.path, "Pole/Top");
  EXPECT_EQ(channel.times, (std::vector<float>{0, 1}));
  // Index 1 is the key at time 1.
  EXPECT_EQ(channel.values[1], Vector4(-1, 1, 0, 0));
}

TEST(ModelFile, DamageIsRefused) {
  test::Runtime runtime;
  // Each case replaces one piece of the text. With a count of 3 the valid vertices are 0 to 2, so
  // the index 3 is refused. An empty message accepts any text, leaving the type of the exception
  // as the check. The long run of brackets tests that deep nesting ends in an error and not in an
  // exhausted stack.
  const struct {
    std::string from, to, message;
  } cases[] = {
      {R"("children": [2])", R"("children": [1])", "twice"},
      {R"("count": 6)", R"("count": 4000000000)", "beyond its buffer view"},
      {R"("count": 4)", R"("count": 3)", "a triangle has vertex 3 of 3"},
      {R"("byteOffset": 0)", R"("byteOffset": 99999)", "reaches beyond buffer 0"},
      {R"("joints": [1, 2])", R"("joints": [1])", ""},
      {R"("joints": [1, 2])", R"("joints": [1, 77])", "77"},
      {R"("uri": "corners.png")", R"("uri": "/etc/passwd")", "same bundle"},
      {R"("scene": 0)", R"("extras": )" + std::string(100000, '['), ""},
  };
  for (const auto& [from, to, message] : cases) {
    // If the model no longer had this text, nothing would be replaced and the case would test an
    // undamaged file.
    ASSERT_THAT(Flag(), HasSubstr(from));
    const std::string damaged = Replace(Flag(), from, to);
    EXPECT_THAT([&] { Decode(damaged); }, testing::ThrowsMessage<Exception>(HasSubstr(message)))
        << from;
  }
}

}  // namespace
}  // namespace gannet
