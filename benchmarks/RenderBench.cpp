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

void AddSprites(int count) {
  const Ref<Sprite> sprite = Create<Sprite>(Texture2D::White(), Rect{0, 0, 1, 1});
  for (int i = 0; i < count; ++i) {
    const Ref<SpriteRenderer> renderer = Create<GameObject>()->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->GetTransform().SetPosition({i % 7 - 3, i % 5 - 2, 20 + i * 37 % 101});
  }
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

// The time per sprite to cull, sort and merge 10,000 over that for 1,000.
GANNET_BENCH(render_sprites, 2) {
  test::Runtime runtime;
  Create<GameObject>()->AddComponent<Camera>();
  const auto timeEach = [](int count) {
    return bench::BestTime(RenderPipeline::CountDrawCalls) / count;
  };
  AddSprites(1000);
  const double few = timeEach(1000);
  AddSprites(9000);
  return timeEach(10000) / few;
}

}  // namespace
}  // namespace gannet
