#include "ui/core/windows/XUIObject.h"

#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "resources/pools/XResManager.h"
#include "ui/core/effects/UIEffect.h"
#include "ui/core/panels/XUI.h"
#include "ui/core/tools/XUITools.h"
#include "ui/widgets/screen/FullscreenNodes.h"
#include "ui/widgets/screen/VeskGUICreator.h"

namespace gannet {

namespace {

constexpr float PARKING_HEIGHT = 10000;
constexpr float SCALE_TOLERANCE = 0.001f;

void ForEachEffect(const XUI& panel, void (UIEffect::*operation)()) {
  for (UIEffect* effect : panel.particleRenders) {
    if (effect) {
      (effect->*operation)();
    }
  }
}

}  // namespace

void XUIObject::Init() {
  XResObject::OnDestroy();
  RecordDisabledBehaviours();
  RecordPositions();
  makeValid();
}

void XUIObject::InitSortingOrder() {
  XResObject::InitSortingOrder();
  makeValid();
  saveSortingOrders.clear();
  for (const Canvas* canvas : mUIRoot->panels) {
    saveSortingOrders.push_back(canvas ? canvas->GetSortingOrder() : 0);
  }
  ForEachEffect(*mUIRoot, &UIEffect::Save);
}

void XUIObject::ResetSortingOrder() {
  XResObject::ResetSortingOrder();
  makeValid();
  // Scripts may have added canvases since the orders were saved.
  for (size_t i = 0; i < std::min(saveSortingOrders.size(), mUIRoot->panels.size()); ++i) {
    if (Canvas* canvas = mUIRoot->panels[i]) {
      canvas->SetSortingOrder(saveSortingOrders[i]);
    }
  }
  ForEachEffect(*mUIRoot, &UIEffect::Reset);
}

void XUIObject::OnCreate() {
  if (UseActiveSelf) {
    SetInteractive(true);
    XResObject::OnCreate();
    SetBehiouverEnabled(disabledBehaviour, false);
  }
}

void XUIObject::OnRelease() {
  if (!UseActiveSelf) {
    return;
  }
  XResObject::OnRelease();
  for (size_t i = 0; i < keepPosTrans.size() && keepPosTrans.size() == keepPosition.size(); ++i) {
    if (RectTransform* rect = keepPosTrans[i]) {
      rect->SetAnchoredPosition(keepPosition[i]);
    }
  }
}

void XUIObject::SetVisible(bool b) {
  if (b != mIsVisible && UseActiveSelf) {
    XResObject::SetVisible(b);
    // Its table's "onEnable" or "onDisable" may have changed that again.
    SetInteractive(mIsVisible);
  }
}

void XUIObject::SetParent(Transform* parent, bool worldPositionStays) {
  const Transform* uiRoot = XUITools::GetRootRectTransform();
  const bool isUnderRoot = uiRoot && GetTransform().GetParent() == uiRoot;
  if (isUnderRoot && parent == uiRoot) {
    GetTransform().SetLocalPosition(Vector3(0));
  } else if (isUnderRoot && parent && parent == XResManager::Instance().rootNode) {
    GetTransform().SetLocalPosition({0, PARKING_HEIGHT, 0});
  } else {
    XResObject::SetParent(parent, worldPositionStays);
    if (RectTransform* rect = RectTransform::Of(&GetTransform());
        rect && uiRoot && parent == uiRoot) {
      XUITools::Stretch(*rect);
    }
  }
}

float XUIObject::GetNodeLife() const {
  return 2 * XResManager::NODELIFE;
}

void XUIObject::makeValid() {
  if (!mCanvasGroup || !mUIRoot) {
    mCanvasGroup = GetGameObject().GetOrAddComponent<CanvasGroup>();
    mUIRoot = GetGameObject().GetOrAddComponent<XUI>();
  }
}

void XUIObject::SetUIScale(float s) {
  uiScale = s;
  if (s > SCALE_TOLERANCE && std::abs(s - 1) > SCALE_TOLERANCE) {
    const RectTransform& root = *VeskGUICreator::Instance->GetComponent<RectTransform>();
    Rect().SetSizeDelta(root.GetRect().Size() * (1 / uiScale - 1));
    Rect().SetLocalScale({uiScale, uiScale, 1});
  } else {
    GetTransform().SetLocalScale(Vector3(1));
  }
}

void XUIObject::SetCenterLayout(float w, float h) {
  if (w > 0 && h > 0) {
    Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Rect().SetSizeDelta({w, h});
  } else {
    Rect().SetAnchors({0, 0}, {1, 1});
  }
}

void XUIObject::SetBackgroundAlpha(float alpha) {
  for (AlphaBackground* background : _alphaBackground) {
    if (background) {
      background->SetAlpha(alpha);
    }
  }
}

// The pool runs `Init` only on a component that it adds, and a hand-written template has no lists.
void XUIObject::OnAuthored() {
  if (disabledBehaviour.empty()) {
    RecordDisabledBehaviours();
  }
  if (keepPosition.empty()) {
    RecordPositions();
  }
}

void XUIObject::Awake() {
  XResObject::Awake();
  _alphaBackground = GetComponentsInChildren<AlphaBackground>(true);
}

void XUIObject::RecordDisabledBehaviours() {
  disabledBehaviour = GetComponentsInChildren<Behaviour>(true);
  std::erase_if(disabledBehaviour,
                [this](const Behaviour* one) { return one == this || one->IsEnabled(); });
}

void XUIObject::RecordPositions() {
  keepPosition.clear();
  for (const RectTransform* rect : keepPosTrans) {
    keepPosition.push_back(rect ? rect->GetAnchoredPosition() : Vector2(0));
  }
}

void XUIObject::SetInteractive(bool b) {
  if (GetGameObject().IsDying() || IsDestroyed()) {
    return;
  }
  makeValid();
  mCanvasGroup->SetBlocksRaycasts(b);
  mCanvasGroup->SetInteractable(b);
  mUIRoot->SetEnabled(b);
}

RectTransform& XUIObject::Rect() const {
  return Require(RectTransform::Of(&GetTransform()));
}

}  // namespace gannet
