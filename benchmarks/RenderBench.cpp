#include "Bench.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/render/pipeline/RenderPipeline.h"
#include "platform/render/renderers/SpriteRenderer.h"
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
    for (const Ref<SpriteRenderer>& renderer : more) {
      renderer->SetEnabled(count > 1000);
    }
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

}  // namespace
}  // namespace gannet
