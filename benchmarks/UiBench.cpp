/*
 * Measures what a canvas with a long list costs: the allocations and rebuilds of an unchanged
 * frame, the time of a text edit in a long list over that in a short one, and the draw calls of
 * 200 rows. RowList builds the list under its own canvas, and RunFrame drives the runtime by one
 * frame. A runtime has to exist before a list is made, and a first frame takes the cost of
 * building it.
 */
#include "Bench.h"
#include "platform/render/pipeline/RenderPipeline.h"
#include "platform/render/textures/Sprite.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasUpdate.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/text/Text.h"
#include "support/Runtime.h"

namespace gannet::bench {
namespace {

constexpr int ELEMENTS_PER_ROW = 3;

template <class T>
Ref<T> AddElement(Component& parent, const Rect& place) {
  const Ref<T> element = Create<GameObject>()->AddComponent<T>();
  RectTransform& rect = element->GetRectTransform();
  rect.SetParent(&parent.GetTransform(), false);
  // With both anchors at zero, the offsets are plain distances from one corner of the parent, so
  // `place` is in the parent's coordinates.
  rect.SetAnchors(Vector2(0), Vector2(0));
  rect.SetOffsets(place.Min(), place.Max());
  return element;
}

// One canvas of rows, each a sliced backdrop with an icon of the same atlas and a text on it. Its
// mask is as long as the list, so that no row is culled.
struct RowList {
  explicit RowList(int elements) {
    const Ref<Texture2D> atlas = Create<Texture2D>(64, 32);
    const Ref<Sprite> backdrop =
        Create<Sprite>(*atlas, Rect{0, 0, 32, 32}, Vector2(0.5f), 100, Vector4(8));
    const Ref<Sprite> icon = Create<Sprite>(*atlas, Rect{32, 0, 32, 32});
    // Rounds up, so 500 elements make 167 rows and 5,000 make 1,667.
    const int rows = (elements + ELEMENTS_PER_ROW - 1) / ELEMENTS_PER_ROW;
    const Ref<RectMask2D> list = AddElement<RectMask2D>(*canvas, {0, 0, 720, 40.0f * rows});
    for (int i = 0; i < rows; ++i) {
      const Ref<Image> row = AddElement<Image>(*list, {0, 40.0f * i, 720, 40});
      row->SetSprite(backdrop);
      row->SetType(ImageType::Sliced);
      AddElement<Image>(*row, {4, 4, 32, 32})->SetSprite(icon);
      texts.push_back(AddElement<Text>(*row, {40, 4, 600, 32}));
      texts.back()->SetText(fmt::format("Soldiers 士兵 {}", i));
    }
  }

  // Initialised before the constructor's body runs, which already hangs the list on it.
  Ref<Canvas> canvas = Create<GameObject>()->AddComponent<Canvas>();
  std::vector<Ref<Text>> texts;
};

// All that a frame asks of the processor up to the device: rebuilding, batching and sorting.
int RunFrame(test::Runtime& runtime) {
  runtime.Frames(1);
  return RenderPipeline::CountDrawCalls();
}

int64_t Rebuilds() {
  return CanvasUpdate::RebuildCount() + LayoutRebuilder::RebuildCount();
}

double TimeEdits(test::Runtime& runtime, RowList& list) {
  // Builds the new list outside the timing.
  RunFrame(runtime);
  return BestTime(
      [&] {
        for (int i = 0; i < 20; ++i) {
          // The number differs from the one before, also from 19 back to 0 in the next round, so
          // each edit is a real change.
          list.texts[50]->SetText(fmt::format("Soldiers 士兵 {}", i));
          RunFrame(runtime);
        }
      },
      30);
}

}  // namespace

GANNET_BENCH(ui_idle, 0) {
  test::Runtime runtime;
  const RowList list(5000);
  RunFrame(runtime);
  RunFrame(runtime);
  const int64_t before = Rebuilds();
  // The counters are running totals, hence the difference. Neither part of the sum can be
  // negative, so 0 means no allocation and no rebuild.
  const size_t allocations = CountAllocations([&] { RunFrame(runtime); });
  return static_cast<double>(allocations) + static_cast<double>(Rebuilds() - before);
}

GANNET_BENCH(ui_edit, 2) {
  test::Runtime runtime;
  RowList few(500);
  const double amongFew = TimeEdits(runtime, few);
  // The short list must be gone before the long one is timed, or its canvas would add to those
  // frames.
  DestroyImmediate(&few.canvas->GetGameObject());
  RowList many(5000);
  return TimeEdits(runtime, many) / amongFew;
}

GANNET_BENCH(ui_draws, 8) {
  test::Runtime runtime;
  const RowList list(200 * ELEMENTS_PER_ROW);
  return RunFrame(runtime);
}

}  // namespace gannet::bench
