/*
 * Keeps one window's state, its pooled panel and its Lua table in step. An open takes an instance
 * with CreatUIRes and shows it through SetOpenData; a close clears the links with SetCloseData and
 * gives the instance back with Release. Lua runs in the middle of these steps, so state is set
 * before a callback and checked again after it.
 */
#include "ui/core/windows/UINode.h"

#include "core/XLog.h"
#include "resources/pools/XResManager.h"
#include "ui/core/panels/XUI.h"
#include "ui/core/tools/XUITools.h"

namespace gannet {

// Members are initialised in the order of their declaration: `id` is read before `info` takes the
// description, and the functions come from `uiTable` because `table` has been moved from by then.
UINode::UINode(UIDataInfo description, LuaTable table)
    : id(description.id),
      uiTable(std::move(table)),
      info(std::move(description)),
      awakeFunction(uiTable.GetFunction("awake")),
      destroyFunction(uiTable.GetFunction("onDestroy")),
      visibleFunction(uiTable.GetFunction("onVisible")),
      refreshFunction(uiTable.GetFunction("onRefresh")),
      loseFocusFunction(uiTable.GetFunction("onLoseFocus")),
      focusFunction(uiTable.GetFunction("onFocus")),
      updateFunction(uiTable.GetFunction("update")),
      setInputEnable(XUI::SetUIInputEnable),
      setUILayerNameAndOrder(XUI::SetUILayerNameAndOrder) {}

void UINode::FocusUI() {
  isFocus = true;
  SetInputEnable(true);
  focusFunction.Call(uiTable);
}

void UINode::LoseFocus() {
  isFocus = false;
  SetInputEnable(false);
  loseFocusFunction.Call(uiTable);
}

void UINode::SetUILayer(int ui_id, std::string_view LayerName, int order) const {
  setUILayerNameAndOrder(ui_id, LayerName, order);
}

void UINode::SetUIVisible(bool b) {
  if (!isOpened) {
    return;
  }
  if (isSubUI) {
    activeSelf = b;
  }
  isVisible = b;
  ShowAndNotify(b);
  // The loop runs over a copy because "onVisible" may open or close sub-windows. One closed
  // meanwhile no longer has this parent and is skipped.
  for (const UINode* sub : std::vector(subUIList)) {
    if (sub->ParentWindow() == this && (!b || sub->activeSelf)) {
      sub->ShowAndNotify(b);
    }
  }
}

void UINode::SetOpenData(bool isSub) {
  isOpened = true;
  activeSelf = true;
  isSubUI = isSub;
  SetUIVisible(true);
}

void UINode::SetCloseData() {
  siblingOrder = 0;
  preNode = nullptr;
  nextNode = nullptr;
  isOpened = false;
  isSubUI = false;
}

bool UINode::CreatUIRes(GameObject& uiRoot) {
  // A window reopened from its own "onDestroy" still has its instance, but Release has already set
  // the id to -1, so it is read again.
  if (resObject && behaviour) {
    UI_Id = behaviour->GetId();
    return true;
  }
  const Ref<XResObject> instance = XResManager::Get(info.resName);
  const Ref<XUI> panel = instance ? instance->GetComponent<XUI>() : nullptr;
  if (!panel) {
    if (instance) {
      instance->Release();
    }
    XLog::LogError(
        fmt::format("cannot open window {}: the template \"{}\" is missing or has no XUI", id,
                    info.resName),
        XLog::LogType::UI);
    return false;
  }
  resObject = instance;
  uiGameObject = &instance->GetGameObject();
  behaviour = panel;
  XUITools::SetUIParent(*uiGameObject, &uiRoot);
  UI_Id = panel->GetId() < 0 ? XUI::AddUI(*panel) : panel->GetId();
  panel->AttachScript(uiTable, false);
  return true;
}

void UINode::ShowInstance(bool b) const {
  if (resObject) {
    resObject->SetVisible(b);
  }
}

void UINode::Release() {
  UI_Id = -1;
  if (!resObject) {
    return;
  }
  const unsigned releaseTurn = turn;
  destroyFunction.Call(uiTable);
  // The script has reopened or closed the window, so the instance is no longer this call's to give
  // back.
  if (turn != releaseTurn) {
    return;
  }
  const Ref<XUI> panel = std::exchange(behaviour, nullptr);
  uiGameObject = nullptr;
  // The close switched it off, and the instance's next window may be one that never takes the
  // focus.
  if (panel) {
    panel->SetInputEnable(true);
  }
  // The members are emptied before the instance is released, so an open from "onDisable" takes an
  // instance from the pool instead of reusing the one on its way out.
  if (const Ref<XResObject> instance = std::exchange(resObject, nullptr)) {
    instance->Release();
  }
  // Hiding it runs "onDisable", which may have opened a window with this very instance.
  if (panel && behaviour.Get() != panel.Get() && panel->GetTable() == uiTable) {
    panel->DetachScript(true);
  }
}

void UINode::ShowAndNotify(bool b) const {
  if (resObject) {
    ShowInstance(b);
    visibleFunction.Call(uiTable);
  }
}

}  // namespace gannet
