/*
 * Passes a new touch on to several areas of a panel. OnInitEventMap gathers the receiving and
 * blocking areas, ranks them by their places in the hierarchy and writes two parallel lists.
 * Update walks these lists when the first touch begins, and calls the panel for each receiving
 * area under it until a blocking one stops the walk.
 */
#include "ui/widgets/hits/UIpassthrough.h"

#include <algorithm>

#include "platform/host/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/canvas/RectTransformUtility.h"
#include "ui/core/panels/XUI.h"

namespace gannet {

void UIpassthrough::InitObjectIndex(const Transform& node, std::vector<int>& indices) {
  for (const Transform* at = &node; at->GetParent(); at = at->GetParent()) {
    indices.push_back(at->GetSiblingIndex());
  }
}

std::vector<UIpassthrough::DataClass> UIpassthrough::ListAreas() const {
  std::vector<DataClass> areas;
  for (const bool receives : {true, false}) {
    for (const Ref<RectTransform>& area : receives ? onEventAreas : onIngnoreEventAreas) {
      // The search covers both lists, so an area can't be listed as receiving and blocking at
      // once.
      if (std::ranges::any_of(
              areas, [&](const DataClass& known) { return known.go.Get() == area.Get(); })) {
        throw ArgumentException("The pass-through area {} is listed twice", area->GetName());
      }
      areas.push_back({area, receives, {}, 0});
      InitObjectIndex(*area, areas.back().path);
    }
  }
  return areas;
}

void UIpassthrough::OnInitEventMap() {
  std::vector<DataClass> areas = ListAreas();
  int64_t largestIndex = 0;
  int64_t longestPath = 0;
  for (const DataClass& area : areas) {
    longestPath = std::max<int64_t>(longestPath, std::ssize(area.path));
    for (const int index : area.path) {
      largestIndex = std::max<int64_t>(largestIndex, index);
    }
  }
  for (DataClass& area : areas) {
    for (int level = 0; level < std::ssize(area.path); ++level) {
      // Paths run from the area upwards, so level 0 is its own index. With paths {1, 0} and {2, 0}
      // the largest index and the longest path are both 2: the layers are (1+4)+(0+2) = 7 and
      // (2+4)+(0+2) = 8, and the second is tested first.
      area.layer += area.path[level] + (longestPath - level) * largestIndex;
    }
  }
  // Areas with equal layers keep their listed order, receiving ones first.
  std::ranges::stable_sort(areas, std::greater(), &DataClass::layer);
  eventGoList.clear();
  ingnoreEventList.clear();
  for (const DataClass& area : areas) {
    eventGoList.push_back(area.go);
    ingnoreEventList.push_back(area.receives);
  }
}

void UIpassthrough::Update() {
  if (Input::TouchCount() == 0 || Input::GetTouch(0).phase != TouchPhase::Began ||
      !graphicRaycaster->IsEnabled()) {
    return;
  }
  const Vector2 point = Input::GetTouch(0).position;
  // The panel's handler may destroy this object or rebuild the lists, so both are checked at each
  // step, and the area is held by a Ref of its own.
  for (int i = 0; i < std::ssize(eventGoList) && !IsDying(); ++i) {
    const Ref<RectTransform> area = eventGoList[i];
    if (!area || !area->GetGameObject().IsActiveInHierarchy() || !Covers(*area, point)) {
      continue;
    }
    if (!At(ingnoreEventList, i)) {
      return;
    }
    skui->Passthrough(area->GetGameObject(), Vector3(point, 0));
  }
}

bool UIpassthrough::Covers(RectTransform& area, Vector2 screenPoint) const {
  const Bounds bounds =
      RectTransformUtility::CalculateRelativeRectTransformBounds(canvas->GetTransform(), area);
  Vector2 point;
  // The bounds are relative to the canvas and the point to root, so the two must share one local
  // space. Using the z of the bounds' centre leaves x and y to decide.
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(
             *root, screenPoint, canvas->GetEventCamera(), point) &&
         bounds.Contains(Vector3(point, bounds.center.z));
}

}  // namespace gannet
