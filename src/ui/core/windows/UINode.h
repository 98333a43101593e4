#pragma once

#include "platform/scene/GameObject.h"
#include "platform/script/LuaHandles.h"
#include "ui/core/panels/XUI.h"

namespace gannet {

class XResObject;

struct UIDataInfo {
  int id = 0;
  std::string name;
  // Below 0 it never takes the focus. Above 0 it hides the windows below it, and 1 also switches
  // the main camera off.
  int uiType = 0;
  std::string resName;
  std::string sctiptPath;
};

// One registered window. The manager owns it for the rest of the run; it holds a pooled instance of
// its template only while it is open or closing.
class UINode : public Bindable {
public:
  using SetUIInputEnable = void (*)(int ui_ID, bool ob);
  using SetUILayerNameAndOrder = void (*)(int ui_ID, std::string_view layerName, int order);

  UINode(UIDataInfo description, LuaTable table);

  void FocusUI();
  void LoseFocus();
  void SetInputEnable(bool b) const { setInputEnable(LiveId(), b); }
  void SetUILayer(int ui_id, std::string_view LayerName, int order) const;
  // Its sub-windows follow, but one that was hidden by itself stays so.
  void SetUIVisible(bool b);

  void SetOpenData(bool isSub);
  void SetCloseData();

  // Takes an instance from the pool unless it has one. False, and an error line, when the template
  // is missing or is no panel.
  bool CreatUIRes(GameObject& uiRoot);
  void ShowInstance(bool b) const;
  // Gives the instance back. The table's "onDestroy" runs before that and again after.
  void Release();

  // The panel's id, or -1 when a script has destroyed the panel: the id may be another's by now.
  int LiveId() const { return behaviour ? UI_Id : -1; }

  int id;
  LuaTable uiTable;
  // `preNode` means one of two things, which the code reads through the two names below: for a
  // top-level window, the nearest window below it in the chain of open windows; for a sub-window,
  // its parent. `nextNode` is the nearest window above, and none for a sub-window.
  UINode* preNode = nullptr;
  UINode* nextNode = nullptr;
  UINode* WindowBelow() const { return isSubUI ? nullptr : preNode; }
  UINode* ParentWindow() const { return isSubUI ? preNode : nullptr; }
  UINode* WindowAbove() const { return isSubUI ? nullptr : nextNode; }
  bool isOpened = false;
  int siblingOrder = 0;
  bool isVisible = false;
  int layer = 0;
  Ref<GameObject> uiGameObject;
  Ref<XResObject> resObject;
  UIDataInfo info;
  int UI_Id = -1;
  bool isFocus = false;
  bool activeSelf = false;
  bool isSubUI = false;
  std::vector<UINode*> subUIList;
  Ref<XUI> behaviour;

  LuaFunction awakeFunction;
  LuaFunction destroyFunction;
  LuaFunction visibleFunction;
  LuaFunction refreshFunction;
  LuaFunction loseFocusFunction;
  LuaFunction focusFunction;
  LuaFunction updateFunction;

  // The rule that every step of the manager follows. Lua may close or open windows from inside any
  // callback: each function of the window's table, a translation's completion, the "onDisable" of
  // a hidden instance; the window that is calling among them. Each open of a closed or closing
  // window, each open as a sub-window, each close and the end of each close start a new turn. A
  // step notes the turn before it calls Lua and, after each call, goes on only while the turn is
  // the same: when it has changed, the open or close that the script made has done its own steps,
  // and carrying on would undo them or act on an instance that has gone back to its pool.
  unsigned turn = 0;
  // A close is under way in a call further up.
  bool isInClose = false;

private:
  void ShowAndNotify(bool b) const;

  SetUIInputEnable setInputEnable;
  SetUILayerNameAndOrder setUILayerNameAndOrder;
};

}  // namespace gannet
