/*
 * Keeps the table of live panels, carries out operations on a panel and those below it, and ties a
 * panel to its script table. Awake enters a panel under an id and OnDestroy removes it; in
 * between, the static calls find it by that id. Sorting and input switching follow childList
 * downwards, which is why a dying panel leaves its parent's list. The script table carries the
 * panel's id and a reference back to it, and both are reset when the panel lets the table go.
 */
#include "ui/core/panels/XUI.h"

#include "core/XConfig.h"
#include "core/scripting/XLuaClient.h"
#include "platform/base/Scope.h"
#include "platform/host/Screen.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/SortingLayer.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/graphics/Graphic.h"
#include "resources/bundles/XAssetReleaser.h"
#include "ui/core/effects/UIEffect.h"
#include "ui/widgets/lists/ReelScrollRect.h"

namespace gannet {

namespace {

constexpr const char* ID_FIELD = "UI_ID";

// Removes one entry at most. A panel that AddChild has put in twice stays in once, and a missing
// item is ignored.
template <class T>
void RemoveFirst(std::vector<Ref<T>>& list, const T* item) {
  if (const auto found = std::ranges::find(list, item, &Ref<T>::Get); found != list.end()) {
    list.erase(found);
  }
}

// Both kinds of sorting call; `setLayer` takes a canvas or an effect.
template <class SetLayer>
void Sort(XUI& ui, int order, const SetLayer& setLayer) {
  // Scripts can change childList, so the recursion may run very deep or in a circle.
  CheckStackDepth();
  if (ui.panels.empty() || !ui.panels.front()) {
    return;
  }
  // The first canvas lands exactly on the order and the rest keep their distance from it: canvases
  // at 10 and 12 with order 50 give a shift of 40, so 50 and 52. Each child works out its own
  // shift from its own first canvas. A panel without a first canvas is skipped together with its
  // children.
  const int shift = WrapSubtract(order, ui.panels.front()->GetSortingOrder());
  for (Canvas* canvas : ui.panels) {
    if (canvas) {
      canvas->SetOverrideSorting(true);
      setLayer(*canvas);
      canvas->SetSortingOrder(WrapAdd(canvas->GetSortingOrder(), shift));
    }
  }
  for (UIEffect* effect : ui.particleRenders) {
    if (effect) {
      setLayer(*effect);
      effect->SetSortingOrder(WrapAdd(effect->GetSortingOrder(), shift));
      effect->InitSortingOrder();
    }
  }
  for (XUI* child : ui.childList) {
    if (child) {
      Sort(*child, order, setLayer);
    }
  }
}

}  // namespace

std::vector<Ref<XUI>> XUI::allUIs(ARRAY_INCREASE_LENGTH);

int XUI::AddUI(XUI& ui) {
  // The lowest free slot is taken, so ids are used again: with 0 and 2 occupied, the next panel
  // gets 1. An id kept after its panel has gone may later mean another one.
  const size_t slot = std::ranges::find(allUIs, nullptr, &Ref<XUI>::Get) - allUIs.begin();
  if (slot == allUIs.size()) {
    allUIs.resize(slot + ARRAY_INCREASE_LENGTH);
  }
  allUIs[slot] = &ui;
  return ui._id = static_cast<int>(slot);
}

void XUI::RemoveUI(int uiId) {
  if (XUI* ui = GetUI(uiId)) {
    ui->_id = -1;
    allUIs[uiId] = nullptr;
  }
}

Ref<XUI> XUI::Link(GameObject& obj, const LuaTable& table, bool callawake) {
  const Ref<XUI> ui = obj.GetOrAddComponent<XUI>();
  ui->AttachScript(table, callawake);
  return ui;
}

void XUI::DestroyUI(int uiId) {
  if (XUI* ui = GetUI(uiId)) {
    DestroyImmediate(&ui->GetGameObject());
  }
}

void XUI::SetUIVisible(int uiId, bool b) {
  if (XUI* ui = GetUI(uiId)) {
    ui->GetGameObject().SetActive(b);
  }
}

int XUI::Copy(int uiId) {
  XUI* source = GetUI(uiId);
  if (!source) {
    return -1;
  }
  const Ref<XUI> copy = Instantiate(*source);
  copy->SetRoot(source);
  return copy->_id;
}

int XUI::CopyChild(int uiId, int childId) {
  XUI* ui = GetUI(uiId);
  XUI* child = ui && InRange(ui->childList, childId) ? ui->childList[childId].Get() : nullptr;
  if (!child) {
    return -1;
  }
  const Ref<XUI> copy = Instantiate(*child, child->GetTransform().GetParent());
  copy->SetRoot(ui);
  // A copy whose Awake has not run yet has no id, so it gets one here. Awake then sees the id and
  // does not enter the panel again.
  return copy->_id < 0 ? AddUI(*copy) : copy->_id;
}

void XUI::AddChild(int uiId, XUI* child) {
  if (XUI* ui = GetUI(uiId)) {
    ui->childList.push_back(child);
  }
}

void XUI::RemoveChild(int uiId, XUI* child) {
  if (XUI* ui = GetUI(uiId)) {
    RemoveFirst(ui->childList, child);
  }
}

void XUI::SetLayerAndOrder(int layer, int order) {
  // An effect sorts its renderers by the layer's name, so the id alone would not move them.
  Sort(*this, order, [layer](auto& sorted) {
    sorted.SetSortingLayerName(SortingLayer::IDToName(layer));
    sorted.SetSortingLayerID(layer);
  });
}

void XUI::SetLayerNameAndOrder(std::string_view layer, int order) {
  Sort(*this, order, [layer](auto& sorted) { sorted.SetSortingLayerName(layer); });
}

void XUI::SetUILayerNameAndOrder(int uiId, std::string_view layer, int order) {
  if (XUI* ui = GetUI(uiId)) {
    ui->SetLayerNameAndOrder(layer, order);
  }
}

void XUI::SetInputEnable(bool b) {
  CheckStackDepth();
  for (GraphicRaycaster* raycaster : raycasters) {
    if (raycaster) {
      raycaster->SetEnabled(b);
    }
  }
  for (XUI* child : childList) {
    if (child) {
      child->SetInputEnable(b);
    }
  }
}

void XUI::SetUIInputEnable(int uiId, bool b) {
  if (XUI* ui = GetUI(uiId)) {
    ui->SetInputEnable(b);
  }
}

float XUI::ScreenAdaptation(int uid, bool fixedSize, float width, float height, bool hairOnly) {
  XUI* ui = GetUI(uid);
  RectTransform* rect = ui && fixedSize ? RectTransform::Of(&ui->GetTransform()) : nullptr;
  if (!rect) {
    return 0;
  }
  const Vector2 size(width, height);
  const float scale = rect->GetLocalScale().x;
  const float screen = Screen::Size().x / Screen::Size().y;
  const float design = width / height;
  // The axis is the one on which the screen has room to spare. A 2400 by 1080 screen against a
  // 1920 by 1080 design gives about 2.22 against 1.78, so axis 0 with an excess of 1.25. At scale
  // 1 the inset is 0.25 * 1920 * 0.5 = 240 on each side.
  const int axis = screen > design ? 0 : 1;
  const float excess = axis == 0 ? screen / design : design / screen;
  Vector2 inset(0);
  inset[axis] = (excess - 1) * size[axis] * 0.5f / scale;
  // At scale 0.8 a design of 1920 by 1080 reaches out by 192 and 108 on each side. With hairOnly
  // the inset applies to the far side alone, yet it is still returned.
  const Vector2 overhang = (1 - scale) * size * 0.5f;
  rect->SetOffsets((hairOnly ? Vector2(0) : inset) - overhang, overhang - inset);
  return inset[axis];
}

void XUI::SetReplaceMaterial(int uiId, std::string_view, bool b) {
  if (XUI* ui = GetUI(uiId)) {
    ui->SwapMaterialBelow(ui->GetTransform(), b);
  }
}

void XUI::SwapMaterialBelow(const Transform& root, bool replaced) const {
  Material* const replacement = replaceMat;
  if (!replacement) {
    return;
  }
  for (const Ref<Graphic>& graphic : root.GetComponentsInChildren<Graphic>(true)) {
    const Material* current = graphic ? &graphic->GetMaterial() : nullptr;
    // Graphics with a material of their own are left alone in both directions. A missing graphic
    // gives null, which matches neither side, so it is never dereferenced.
    if (current == &Graphic::GetDefaultMaterial() || current == replacement) {
      graphic->SetMaterial(replaced ? replacement : nullptr);
    }
  }
}

void XUI::AttachScript(LuaTable table, bool callawake) {
  mHandlers = {};
  for (const Ref<ReelScrollRect>& list : loopScrollViews) {
    if (list) {
      list->onScrollCellIndexChange = MethodCallback(this, &XUI::OnScrollCellIndexChange);
      list->onCenterChildFocus = MethodCallback(this, &XUI::OnCenterChildFocus);
      list->onEndDrag = MethodCallback(this, &XUI::OnEndDrag);
    }
  }
  // Set before the attach, so that the table's "awake" can already read the id. It is -1 if the
  // panel has none yet, and Awake fills it in later.
  table.Set(ID_FIELD, _id);
  const LuaTable former = mScriptTable;
  try {
    EventDelegateBase::AttachScript(std::move(table), callawake);
  } catch (...) {
    // The former table's "onDestroy" or the new one's "awake" has failed; the former table has
    // been let go of all the same.
    if (former &&
        (former != mScriptTable || former.Get(XConfig::_SCRIPT_BEHAVIOUR_NAME_).IsNil())) {
      LeaveTable(former);
    }
    throw;
  }
  // Attaching the same table again must not wipe the fields that were just set.
  if (former && former != mScriptTable) {
    LeaveTable(former);
  }
}

void XUI::DetachScript(bool callDestroy) {
  const LuaTable table = std::exchange(mScriptTable, nullptr);
  if (!table) {
    return;
  }
  // "onDestroy" may open the next window with this very panel, which must not call this table then.
  const LuaFunction onDestroy = callDestroy ? mDestroyFunction : nullptr;
  // The destroy function was copied above because the steps from here on drop what the panel holds
  // of the script.
  mHandlers = {};
  ForgetPointerHandlers();
  ReleaseFunctions();
  XLuaClient::CallMethodThen(onDestroy, table, [&] {
    // If "onDestroy" has attached this same table again, its fields are in use and stay.
    if (mScriptTable != table) {
      LeaveTable(table);
    }
  });
}

void XUI::RemoveNode(IDynamicResNode& node) {
  RemoveFirst(mDynamicResNodeList, &node);
}

void XUI::Awake() {
  if (_id < 0) {
    AddUI(*this);
    // A table may have been attached while the object was inactive.
    mScriptTable.Set(ID_FIELD, _id);
  }
}

void XUI::OnDisable() {
  EventDelegateBase::OnDisable();
  disableFunc();
}

void XUI::OnDestroy() {
  // Runs last, also after an exception, so that scripts called during the destruction still find
  // the panel by its id.
  const ScopeExit unregister([this] { RemoveUI(_id); });
  for (const Ref<IAssetReleaser>& releaser : GetComponentsInChildren<IAssetReleaser>(true)) {
    if (releaser) {
      releaser->Clear();
    }
  }
  mHandlers = {};
  LeaveFamily();
  // A table that has moved to another panel carries that panel's id and is left as it is.
  if (mScriptTable.Get(ID_FIELD).Equals(_id)) {
    mScriptTable.Set(ID_FIELD, -1);
  }
  EventDelegateBase::OnDestroy();
}

void XUI::LeaveFamily() {
  if (XUI* above = std::exchange(parent, nullptr)) {
    RemoveFirst(above->childList, this);
  }
  // The list is emptied before the walk, and a child that already has another parent keeps it.
  for (XUI* child : std::exchange(childList, {})) {
    if (child && child->parent == this) {
      child->parent = nullptr;
    }
  }
}

// The table may have been attached to another panel since, whose fields must stay.
void XUI::LeaveTable(const LuaTable& table) const {
  const Value holder = table.Get(XConfig::_SCRIPT_BEHAVIOUR_NAME_);
  if (holder.IsNil() || holder.GetInstance() == this) {
    table.Set(XConfig::_SCRIPT_BEHAVIOUR_NAME_, nullptr);
    table.Set(ID_FIELD, -1);
  }
}

}  // namespace gannet
