/*
 * Finds the graphics under a screen point across the canvases of all enabled raycasters. One
 * shared walk tests each shown canvas from its last graphic to its first, and the two queries
 * differ in what they do with a hit: one gathers and sorts them all, the other keeps only the
 * front one. Since a test can run scripts, hits are checked again before they are used.
 */
#include "platform/ui/events/GraphicRaycaster.h"

#include "platform/base/Scope.h"
#include "platform/render/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Graphic.h"

namespace gannet {
namespace {

struct EnabledRaycasters : std::vector<GraphicRaycaster*> {};

// Shows `visit` the hits of each canvas from the front, until it answers false for that canvas.
// Ray-cast filters can run Lua, so both lists are walked by index.
template <class Visit>
void ForEachHit(Vector2 point, Visit visit) {
  const EnabledRaycasters& raycasters = Immortal<EnabledRaycasters>();
  for (size_t r = 0; r < raycasters.size(); ++r) {
    const Ref<Canvas> canvas = raycasters[r]->GetComponent<Canvas>();
    if (!canvas || !canvas->IsShown()) {
      continue;
    }
    const Ref<Camera> camera = canvas->GetEventCamera();
    const std::vector<Ref<Graphic>>& graphics = canvas->Graphics();
    for (size_t i = graphics.size(); i-- > 0;) {
      // The list can shrink during a ray cast, so the index is checked again at each step. With
      // three graphics the loop visits 2, 1 and 0.
      Graphic* graphic = i < graphics.size() ? graphics[i].Get() : nullptr;
      if (graphic != nullptr && graphic->Raycast(point, camera) && !visit(*graphic)) {
        break;
      }
    }
  }
}

// ResultFor reads the graphic's canvas without a test, so a graphic must pass this check first.
bool IsDrawn(const Graphic* graphic) {
  return graphic != nullptr && graphic->IsActiveAndEnabled() && graphic->GetCanvas();
}

RaycastResult ResultFor(const Graphic& graphic) {
  return {&graphic.GetGameObject(), graphic.GetCanvas()->GetEventCamera()};
}

}  // namespace

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
  std::vector<Graphic*> hits;
  ForEachHit(screenPoint, [&](Graphic& graphic) {
    hits.push_back(&graphic);
    return true;
  });
  // A filter that ran later in the walk may have disabled a graphic that was already gathered.
  std::erase_if(hits, std::not_fn(IsDrawn));
  std::ranges::stable_sort(hits,
                           [](Graphic* a, Graphic* b) { return Canvas::IsDrawnOver(*a, *b); });
  std::vector<RaycastResult> results;
  for (const Graphic* graphic : hits) {
    results.push_back(ResultFor(*graphic));
  }
  return results;
}

RaycastResult GraphicRaycaster::RaycastFirst(Vector2 screenPoint) {
  Graphic* front = nullptr;
  ForEachHit(screenPoint, [&](Graphic& graphic) {
    // A front graphic that a later filter has switched off gives way to any drawn hit, whatever
    // their order.
    if (IsDrawn(&graphic) && (!IsDrawn(front) || Canvas::IsDrawnOver(graphic, *front))) {
      front = &graphic;
    }
    // One hit per canvas is enough, because the walk meets the front one first. What remains is to
    // compare the canvases' hits with each other.
    return false;
  });
  return IsDrawn(front) ? ResultFor(*front) : RaycastResult();
}

void GraphicRaycaster::OnEnable() {
  Immortal<EnabledRaycasters>().push_back(this);
}

void GraphicRaycaster::OnDisable() {
  std::erase(Immortal<EnabledRaycasters>(), this);
}

}  // namespace gannet
