#pragma once

#include "ui/widgets/lists/ReelScrollRect.h"

namespace gannet {

class HorizontalOrVerticalLayoutGroup;

// A carousel: a horizontal recycling list that comes to rest with one cell on its centre line, and
// scales every cell by its distance from that line. A new centred cell is reported through the cell
// event with p = 1; `onValueChanged` is never raised.
class CenterOnChildReelScrollRect : public ReelScrollRect,
                                    public IPointerDownHandler,
                                    public IPointerUpHandler {
public:
  CenterOnChildReelScrollRect() : ReelScrollRect(0) {}

  // Also reports the nearest cell, changed or not.
  void RefreshCells() override;
  // Refills and centres that entry at once, or the nearest one that exists.
  void SetSelectIndex(int index) override;
  // The same, once the cells have settled.
  void InitSelectIndex(int index) override;

  // The gap between cells, and the gap that it eases towards.
  float GetZoomContentSpacing() { return zoomSupport ? m_ZoomContentSpacing : ContentSpacing(); }
  void SetZoomContentSpacing(float spacing);
  void SetZoomV(float zoom) { m_ZoomV = zoom; }

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;

  Vector2 scaleBound{20, 100};  // the distances between which the scale blends
  Vector2 scaleValue{0.5f, 1};  // the scales at those two
  float centerPosOff = 0;       // the centre line lies this far left of the view's centre
  bool zoomSupport = false;     // a pinch or the wheel changes the gap
  Vector2 scrollSpacingRange{-100, 100};
  bool changeOnDragEnd = true;  // else every change of the nearest cell is reported
  int initCenterIndex = 0;

protected:
  float GetSize(const RectTransform& item) override;
  bool UpdateItems(const Bounds& view, const Bounds& contentBox) override;
  Vector2 DragOffset(Vector2 delta) const override;
  Vector2 RestOffset() override;
  // Sizes the scroll bars with the offset to the centre line, or with the edge's when clamped.
  Vector2 Coast(Vector2 offset, float deltaTime) override;
  void OnDragged(Vector2 /*offset*/) override {}
  void ReportChange(Vector2 /*position*/) override {}

  void Awake() override;
  void LateUpdate() override;

private:
  // Along the axes that move; that of the content's own origin for null.
  Vector2 OffsetToCenter(const Transform* cell) const;
  Ref<Transform> CellNearest(Vector2 point) const;
  // Scales the cells, and gives the one that is to come to the centre.
  Ref<Transform> FindTarget();
  void ScaleCells();
  void Report(const Transform* cell);
  void ReportAnew(const Transform* cell);
  float SlideAxis(int axis, float position, float offset, float deltaTime);
  void Zoom(float deltaTime);
  float ZoomAmount();

  float m_elementSize = 0;
  bool m_stopSlide = false;  // the coasting is over, and the spring pulls
  float m_ZoomContentSpacing = -1;
  float m_ZoomV = 0;
  int m_uiMask = 0;  // the layer that a pinch or the wheel has to begin on
  float m_lastMultiTouchDis = 0;
  float m_touchScale = 180;  // the change of the gap for a pinch across the screen's width
  bool m_zoomValid = false;
  std::optional<float> m_pointDownSec;  // none after a drag
  Ref<Transform> m_clickTrans;
  Ref<HorizontalOrVerticalLayoutGroup> m_HorizontalOrVerticalLayoutGroup;
  std::optional<int> mPrevCenterIndex;
  bool needInit = false;
  bool saveChange = false;  // the last item update moved cells
};

}  // namespace gannet
