/*
 * Measures the renderer in three ways: allocations in a drawn frame, the time per sprite as
 * sprites grow in number, and the cost of skinned models with more bones. Sprites share one
 * texture and are spread over many depths. The skinned models come from a glTF file that is built
 * in memory and decoded by the platform's own loader, so no asset on disk is needed. Each figure
 * warms up or alternates its sides, so that first-time work and a busy machine weigh less on the
 * result.
 */
#include "Bench.h"
#include "platform/assets/AssetDecoders.h"
#include "platform/assets/AssetFile.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/models/ModelFile.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/render/pipeline/RenderPipeline.h"
#include "platform/render/renderers/SpriteRenderer.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/scene/Transform.h"
#include "support/Runtime.h"

namespace gannet {
namespace {

std::vector<Ref<SpriteRenderer>> AddSprites(int count) {
  const Ref<Sprite> sprite = Create<Sprite>(Texture2D::White(), Rect{0, 0, 1, 1});
  std::vector<Ref<SpriteRenderer>> added;
  for (int i = 0; i < count; ++i) {
    const Ref<SpriteRenderer> renderer = Create<GameObject>()->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    // Depths run from 20 to 120 out of creation order, so sorting has work to do: sprite 3 stands
    // at (0, 1, 30), as 111 % 101 is 10. Since 37 and 101 share no factor, 101 sprites in a row
    // all differ in depth.
    renderer->GetTransform().SetPosition({i % 7 - 3, i % 5 - 2, 20 + i * 37 % 101});
    added.push_back(renderer);
  }
  return added;
}

// Allocations in a drawn frame of sprites and particles.
GANNET_BENCH(render_allocs, 0) {
  test::Runtime runtime;
  Screen::Resize(180, 320);
  Create<GameObject>()->AddComponent<Camera>();
  Create<GameObject>()->AddComponent<ParticleSystem>()->maxParticles = 10;
  AddSprites(1000);
  const auto frame = [&runtime] {
    runtime.Frames(1);
    RenderPipeline::DrawFrame();
  };
  runtime.Frames(120);
  // Two drawn frames come before the counted one, so that what the first draws set up is not
  // counted.
  frame();
  frame();
  return bench::CountAllocations(frame);
}

// The time per sprite to cull, sort and merge 10,000 over that for 1,000. The two alternate, each
// timed after a frame of its own, so that a busy spell of the machine slows both alike.
GANNET_BENCH(render_sprites, 2) {
  test::Runtime runtime;
  Create<GameObject>()->AddComponent<Camera>();
  AddSprites(1000);
  const std::vector<Ref<SpriteRenderer>> more = AddSprites(9000);
  const auto timeEach = [&more](int count) {
    // The first 1,000 sprites stay enabled throughout; these 9,000 are switched on for the large
    // count and off for the small one.
    for (const Ref<SpriteRenderer>& renderer : more) {
      renderer->SetEnabled(count > 1000);
    }
    // Takes up the change in enabled sprites, so that the timed call below sees a settled scene.
    RenderPipeline::CountDrawCalls();
    return bench::BestTime(RenderPipeline::CountDrawCalls, 1) / count;
  };
  double few = INFINITY;
  double many = INFINITY;
  for (int round = 0; round < 9; ++round) {
    few = std::min(few, timeEach(1000));
    many = std::min(many, timeEach(10000));
  }
  return many / few;
}

// A model of 56 squares in rows, tilted and bent by joints that each vertex leans on four of. With
// `copies`, the odd squares lean on copies of the joints, which make 112 bones.
Ref<GameObject> BentModel(bool copies) {
  std::string data;
  // Appends the value's bytes as they lie in memory, so the argument's type sets the width and
  // must match the accessor that reads it. glTF buffers are little-endian, so the machine has to
  // be too.
  const auto put = [&data](auto value) {
    data.append(reinterpret_cast<const char*>(&value), sizeof value);
  };
  constexpr int SQUARES = 56;
  for (int square = 0; square < SQUARES; ++square) {
    for (const auto& [u, v] : {std::pair(0, 0), {1, 0}, {1, 1}, {0, 1}}) {
      // Eight squares to a row and seven rows, each 0.8 wide with a gap of 0.2. Square 9 spans x
      // from -1.1 to -1.9 and y from 1.1 to 1.9. One corner alone is raised, to 0.3, which tilts
      // the square.
      put(-(square % 8 + 0.1f + 0.8f * u)), put(square / 8 + 0.1f + 0.8f * v), put(0.3f * u * v);
    }
  }
  for (int square = 0; square < SQUARES; ++square) {
    for (int corner = 0; corner < 4; ++corner) {
      for (const int step : {0, 7, 13, 29}) {
        // The four steps differ modulo 56, so a vertex never names a joint twice. Square 1 leans
        // on 3, 10, 16 and 32, or with copies on 59, 66, 72 and 88.
        put(static_cast<uint16_t>((square * 3 + step) % 56 + (copies && square % 2 ? 56 : 0)));
      }
    }
  }
  for (int vertex = 0; vertex < 4 * SQUARES; ++vertex) {
    // The weights of a vertex have to add up to 1.
    put(0.4f), put(0.3f), put(0.2f), put(0.1f);
  }
  for (uint32_t square = 0; square < SQUARES; ++square) {
    // Two triangles share the diagonal from corner 0 to corner 2: square 1 gives 4, 5, 6 and 4, 6,
    // 7.
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) {
      put(4 * square + corner);
    }
  }
  const int joints = copies ? 112 : 56;
  std::string nodes;
  std::string list;
  for (int joint = 0; joint < joints; ++joint) {
    // The remainder gives a copy the turn of its original: joint 60 turns like joint 4. Both kinds
    // of model thus take the same shape and differ in their bones alone. The quaternion holds half
    // the angle, so joint 4 is turned by 0.08 radians.
    const double turn = joint % 56 * 0.01;
    // Each node ends in a comma because the skin's node follows the last joint, at index `joints`.
    nodes += fmt::format(R"({{"name": "J{}", "rotation": [0, 0, {}, {}]}},)", joint, std::sin(turn),
                         std::cos(turn));
    list += fmt::format("{}{}", joint == 0 ? "" : ",", joint);
  }
  // Positions, joints, weights and indices follow each other in the buffer.
  constexpr int VERTICES = 4 * SQUARES;
  // Three floats, four 16-bit joints, four floats and 32-bit indices: 2,688, 1,792, 3,584 and
  // 1,344 bytes. The sizes must follow the order and types of the puts above, or the views read
  // the wrong data.
  constexpr int SIZES[] = {VERTICES * 12, VERTICES * 8, VERTICES * 16, 6 * SQUARES * 4};
  std::string views;
  // The step adds the size of the view just written before it moves `i` on, which gives offsets 0,
  // 2688, 4480 and 8064.
  for (int i = 0, offset = 0; i < 4; offset += SIZES[i++]) {
    views += fmt::format(R"({}{{"buffer": 0, "byteOffset": {}, "byteLength": {}}})",
                         i == 0 ? "" : ",", offset, SIZES[i]);
  }
  // Doubled braces stand for single ones in the format string. The skin names no inverse bind
  // matrices, which glTF takes as identities, so the joints' rotations do bend the mesh.
  const std::string json = fmt::format(
      R"({{"asset": {{"version": "2.0"}}, "scene": 0, "scenes": [{{"nodes": [{},{}]}}],
      "nodes": [{}{{"name": "Skin", "mesh": 0, "skin": 0}}], "skins": [{{"joints": [{}]}}],
      "buffers": [{{"uri": "bent.bin", "byteLength": {}}}], "bufferViews": [{}],
      "accessors": [{{"bufferView": 0, "componentType": 5126, "count": {}, "type": "VEC3"}},
        {{"bufferView": 1, "componentType": 5123, "count": {}, "type": "VEC4"}},
        {{"bufferView": 2, "componentType": 5126, "count": {}, "type": "VEC4"}},
        {{"bufferView": 3, "componentType": 5125, "count": {}, "type": "SCALAR"}}],
      "meshes": [{{"primitives": [{{"attributes": {{"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}},
        "indices": 3}}]}}]}})",
      list, joints, nodes, list, data.size(), views, VERTICES, VERTICES, VERTICES, 6 * SQUARES);
  AssetFile file(
      "Bent.gltf", "Bent",
      [&](const std::string& path) {
        return path == "Bent.gltf"  ? std::optional(json)
               : path == "bent.bin" ? std::optional(data)
                                    : std::nullopt;
      },
      AssetDecoders::Provide);
  ModelFile::Decode(file);
  for (const AssetFile::NamedAsset& asset : file.Assets()) {
    // The cast gives null for assets of other kinds, which are passed over.
    if (const Ref<GameObject> root = asset.asset.As<GameObject>()) {
      return Instantiate(*root);
    }
  }
  throw std::logic_error("the model has no template");
}

// The time of a drawn frame of 40 skinned characters of 112 bones, which are drawn in runs, over
// that of the same characters of 56 bones, drawn whole.
GANNET_BENCH(render_skin_runs, 2) {
  test::Runtime runtime;
  Screen::Resize(360, 640);
  const Ref<Camera> camera = Create<GameObject>()->AddComponent<Camera>();
  camera->GetTransform().SetPosition({0, 0, -60});
  camera->backgroundColor = {0, 0, 0, 1};
  const auto place = [](bool copies) {
    std::vector<Ref<GameObject>> models;
    for (int i = 0; i < 40; ++i) {
      models.push_back(BentModel(copies));
      models.back()->GetTransform().SetPosition({i % 8 - 4, i / 8 - 3, 0});
    }
    return models;
  };
  const auto frame = [] {
    RenderPipeline::DrawFrame();
    // Reading a pixel back waits for the drawing to finish, so the time covers more than handing
    // over the commands.
    RenderPipeline::ScreenTexture().ReadPixels({0, 0, 1, 1});
  };
  const std::vector<Ref<GameObject>> whole = place(false);
  const std::vector<Ref<GameObject>> split = place(true);
  const auto show = [](const std::vector<Ref<GameObject>>& models, bool active) {
    for (const Ref<GameObject>& model : models) {
      model->SetActive(active);
    }
  };
  return bench::TimeRatio(
      [&] {
        // Both sides hide 40 models and show 40, so the switching weighs on each alike.
        show(whole, false), show(split, true);
        frame();
      },
      [&] {
        show(split, false), show(whole, true);
        frame();
      });
}

}  // namespace
}  // namespace gannet
