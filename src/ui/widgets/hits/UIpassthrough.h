#pragma once

#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/events/GraphicRaycaster.h"

namespace gannet {

class XUI;

// Lets one touch reach several areas of a panel. Each receiving area under a new touch calls the
// panel's "OnPassthrough_" and its name, from the front, until a blocking area ends the pass.
class UIpassthrough final : public Behaviour {
public:
  Ref<GraphicRaycaster> graphicRaycaster;  // it works only while this is enabled
  Ref<RectTransform> root;
  Ref<Canvas> canvas;
  Ref<XUI> skui;
  std::vector<Ref<RectTransform>> onEventAreas;
  std::vector<Ref<RectTransform>> onIngnoreEventAreas;

  // All areas in the order of their tests, and for each 1 when it receives or 0 when it blocks.
  std::vector<Ref<RectTransform>> eventGoList;
  std::vector<int> ingnoreEventList;

  // Makes those two lists, as is done when a template is read. Raises for an area listed twice.
  void OnInitEventMap();

  // Appends the sibling indices from the node up to the child of its root.
  static void InitObjectIndex(const Transform& node, std::vector<int>& indices);

private:
  struct DataClass {
    Ref<RectTransform> go;
    bool receives = false;
    std::vector<int> path;
    int64_t layer = 0;
  };

  void OnAuthored() override { OnInitEventMap(); }
  void Update() override;

  std::vector<DataClass> ListAreas() const;
  bool Covers(RectTransform& area, Vector2 screenPoint) const;
};

}  // namespace gannet
