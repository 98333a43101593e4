#pragma once

#include "resources/pools/XResObject.h"

namespace gannet {

class AlphaBackground;
class CanvasGroup;
class RectTransform;
class XUI;

// The pooled instance of a UI template. It switches input together with visibility, and puts back
// what a window changes while it is open, so that every open starts as the template does.
class XUIObject : public XResObject {
public:
  // Rectangles that go back to these anchored positions at a release.
  std::vector<Ref<RectTransform>> keepPosTrans;
  std::vector<Vector2> keepPosition;
  // Disabled again whenever the instance is handed out.
  std::vector<Ref<Behaviour>> disabledBehaviour;

  // Records the two lists above from the instance as it is now.
  void Init() override;
  void InitSortingOrder() override;
  void ResetSortingOrder() override;
  void OnCreate() override;
  void OnRelease() override;
  void SetVisible(bool b) override;
  // A released window stays under the UI root, out of sight.
  void SetParent(Transform* parent, bool worldPositionStays) override;

  std::string GetResType() const override { return "UI"; }
  bool GetClearFlag() const override { return false; }
  float GetNodeLife() const override;
  float GetPoolLife() const override { return GetNodeLife(); }

  // Adds the canvas group and the panel when they are missing.
  void makeValid();

  // Scales the content while the instance goes on filling the UI root.
  void SetUIScale(float s);
  // Without a positive size it fills its parent.
  void SetCenterLayout(float w, float h);
  void SetBackgroundAlpha(float alpha);
  // The resource nodes give their bundles back by themselves.
  void ReleaseDynamicRes() {}

protected:
  void OnAuthored() override;
  void Awake() override;

private:
  void RecordDisabledBehaviours();
  void RecordPositions();
  void SetInteractive(bool b);
  RectTransform& Rect() const;

  float uiScale = 1;
  Ref<CanvasGroup> mCanvasGroup;
  Ref<XUI> mUIRoot;
  std::vector<int> saveSortingOrders;
  std::vector<Ref<AlphaBackground>> _alphaBackground;
};

}  // namespace gannet
