/*
 * Creates head bars from templates, hangs them on units and parks them for reuse. CreateBar stores
 * each new bar in the panel's array and returns its index, which the other functions use to find
 * it again. Remove hides the bar under a pool root but leaves it in the array, so ResetHeadbar can
 * bring it back under the same id. Setters do nothing when the id finds no bar.
 */
#include "ui/facades/XUIHeadbar.h"

#include "core/utilities/XVeskTools.h"
#include "platform/ui/graphics/Image.h"
#include "ui/core/tools/XUITools.h"
#include "ui/widgets/floating/HeadBar.h"

namespace gannet {

namespace {

constexpr std::string_view POOL_ROOT = "_PoolRoot";

HeadBar* Get(int uiId, int headBarId) {
  return FindElement(uiId, headBarId, &XUI::headbars, "headbars");
}

// Finds the pool root by name and creates it on first use, or again if it has gone since.
Transform& PoolRoot() {
  const Ref<GameObject> root = GameObject::Find(POOL_ROOT);
  return (root ? root : Create<GameObject>(POOL_ROOT))->GetTransform();
}

// Shared by creation and reuse. The reset of the transform comes before the height is set, or it
// could undo it; the bar is shown last, once it is in place.
void Mount(GameObject& bar, Transform& parent, float height) {
  bar.GetTransform().SetParent(&parent, false);
  XVeskTools::ToInitTransform(bar.GetTransform());
  bar.GetTransform().SetLocalPosition({0, height, 0});
  bar.SetActive(true);
}

// Bar is the component that the template must carry. Whatever its type, the bar is stored as a
// HeadBar, so both kinds share one array and one range of ids.
template <class Bar>
int CreateBar(int uiId, GameObject* barTemplate, Transform* parent, float height) {
  const Ref<XUI> ui = XUI::GetUI(uiId);
  if (!ui || !parent || !barTemplate || !barTemplate->GetComponent<Bar>()) {
    return -1;
  }
  const Ref<GameObject> bar = Instantiate(*barTemplate, parent);
  // Mounting comes before the scaling below, which divides by the scale measured under this
  // parent: a measured scale of 2 gives a local scale of 0.5.
  Mount(*bar, *parent, height);
  // A parent of scale zero gives no finite value, which the transform ignores.
  bar->GetTransform().SetLocalScale(1.0f / bar->GetTransform().GetLossyScale());
  // StoreInFreeSlot is thus never handed an empty array.
  if (ui->headbars.empty()) {
    ui->headbars.resize(1);
  }
  return StoreInFreeSlot<HeadBar>(ui->headbars, *bar->GetComponent<Bar>());
}

}  // namespace

int XUIHeadbar::CreateHeadbar(int uiId, GameObject* barTemplate, Transform* parent, float height) {
  return CreateBar<HeadBar>(uiId, barTemplate, parent, height);
}

int XUIHeadbar::CreatePvpPlayerBeat(int uiId, GameObject* barTemplate, Transform* parent,
                                    float height) {
  return CreateBar<PvpPlayerBeat>(uiId, barTemplate, parent, height);
}

void XUIHeadbar::Remove(int uiId, int headBarId) {
  if (const HeadBar* bar = Get(uiId, headBarId)) {
    bar->GetTransform().SetParent(&PoolRoot());
    SetElementActive(*bar, false);
  }
}

void XUIHeadbar::ResetHeadbar(int uiId, int headBarId, Transform* parent, float height) {
  // A null parent skips the lookup, and the bar stays as it was.
  if (HeadBar* bar = parent ? Get(uiId, headBarId) : nullptr) {
    Mount(bar->GetGameObject(), *parent, height);
    bar->SetHp(1);
  }
}

void XUIHeadbar::SetActive(int uiId, int headBarId, bool active) {
  IfFound(Get(uiId, headBarId), SetElementActive, active);
}

void XUIHeadbar::SetHeadType(int uiId, int headBarId, int headType) {
  IfFound(Get(uiId, headBarId), &HeadBar::SetHeadType, headType);
}

void XUIHeadbar::SetName(int uiId, int headBarId, std::string_view name) {
  IfFound(Get(uiId, headBarId), &HeadBar::SetShownName, name);
}

void XUIHeadbar::SetNameActive(int uiId, int headBarId, bool active) {
  IfFound(Get(uiId, headBarId), &HeadBar::SetNameActive, active);
}

void XUIHeadbar::SetNameActiveInPvp(int uiId, int headBarId, bool active) {
  IfFound(Get(uiId, headBarId), &HeadBar::SetNameActiveInPvp, active);
}

void XUIHeadbar::SetHp(int uiId, int headBarId, float val) {
  IfFound(Get(uiId, headBarId), &HeadBar::SetHp, val);
}

void XUIHeadbar::SetHPHeight(int uiId, int headBarId, float val) {
  IfFound(Get(uiId, headBarId), &HeadBar::SetHPHeight, val);
}

void XUIHeadbar::SetTitleName(int uiId, int headBarId, std::string_view name) {
  IfFound(Get(uiId, headBarId), &HeadBar::SetTitleName, name);
}

void XUIHeadbar::SetTitleState(int uiId, int headBarId, int state) {
  IfFound(Get(uiId, headBarId), &HeadBar::SetTitleState, state);
}

void XUIHeadbar::SetTitleIcon(int uiId, int headBarId, std::string_view spName) {
  if (const Ref<Image> icon = IfFound(Get(uiId, headBarId), &HeadBar::mTitleIcon)) {
    XUITools::SetTransformImage(icon->GetTransform(), spName, false);
  }
}

void XUIHeadbar::ShowPvpPlayerBeat(int uiId, int headBarId, float stayTime) {
  // The cast gives null for a plain HeadBar, so the call does nothing for bars made by
  // CreateHeadbar.
  IfFound(dynamic_cast<PvpPlayerBeat*>(Get(uiId, headBarId)), &PvpPlayerBeat::ShowPvpPlayerBeat,
          stayTime);
}

}  // namespace gannet
