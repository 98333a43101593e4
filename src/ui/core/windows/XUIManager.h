#pragma once

#include "core/objects/XObject.h"
#include "ui/core/windows/UINode.h"

namespace gannet {

class BaseTranslation;
class Camera;
class GraphicRaycaster;

// Opens and closes the windows that scripts have registered: it orders them in seven layers, moves
// the focus, hides what a full-screen window covers, and calls their tables' functions. A Lua error
// reaches the caller and leaves done what was done. "update" needs the manager in the registry.
// Since scripts may open and close windows from inside every callback, each step checks the
// window's turn after it calls Lua (the rule is written at `UINode::turn`).
class XUIManager : public XSingletion<XUIManager> {
public:
  using UINode = gannet::UINode;
  using UIDataInfo = gannet::UIDataInfo;

  enum ELayers : int { BASE = 1, NORMAL, MIDDLE, POP, TOP, MESSAGE, EXTRA };

  struct LayerData {
    int layer = 0;
    std::string_view layerName;
    std::vector<UINode*> openedUIList;  // from the bottom up
  };

  static constexpr const char* CLASS_NAME = "XUIManager";
  static constexpr int ORDER_INCREASE_VALUE = 50;

  // Builds the UI root and its camera.
  static void Init() { Instance()._Init(); }
  // The first registration of an id stays.
  static void AddUIInfo(int id, std::string_view name, int uiType, std::string_view resName,
                        LuaTable luaTable) {
    Instance()._AddUIInfo(id, name, uiType, resName, std::move(luaTable));
  }

  // `parms` go to "awake", or to "onRefresh" when the window is open. Layer 0 means NORMAL.
  static UINode* Open(int id, int layerId, BaseTranslation* translation, Args parms) {
    return Instance()._Open(id, layerId, translation, parms);
  }
  // A sub-window is shown, hidden and closed with its parent, and is `order` above window `id`.
  static UINode* OpenSubUI(int id, int subId, int order, BaseTranslation* translation, Args parms) {
    return Instance()._OpenSubUI(id, subId, order, translation, parms);
  }

  // With `justClose` no other window is shown or given the focus.
  static void Close(int id, bool justClose, BaseTranslation* translation) {
    Instance()._Close(id, justClose, translation);
  }
  static void CloseSubUI(int id, bool justClose, BaseTranslation* translation) {
    Instance()._CloseSubUI(id, justClose, translation);
  }
  static void CloseAllUI() { Instance()._CloseAllUI(); }

  static bool IsOpen(int id) { return Instance()._IsOpen(id); }
  static UINode* FindUI(int id) { return Instance()._FindUI(id); }
  static UINode* GetFocusUI() { return Instance().curFocusUI; }
  static Ref<GameObject> GetUIRoot() { return Instance().uiRoot; }
  static Ref<Camera> GetUICamera() { return Instance().uiCamera; }
  // Nothing before `Init`.
  static std::optional<std::vector<Ref<GraphicRaycaster>>> GetUIRayCasterComponents();

  void OnUpdate(float dtTime, float unscaleDtTime) override;

private:
  using Nodes = std::vector<UINode*>;

  static constexpr std::array<std::string_view, EXTRA> layerNames = {
      "Defualt", "Normal", "Middle", "Pop", "Top", "LabelMessage", "Extra"};

  void _Init();
  void _AddUIInfo(int id, std::string_view name, int uiType, std::string_view resName,
                  LuaTable luaTable);
  UINode* _Open(int id, int layerId, BaseTranslation* translation, Args parms);
  UINode* _OpenSubUI(int id, int subId, int order, BaseTranslation* translation, Args parms);
  void _Close(int id, bool justClose, BaseTranslation* translation);
  void _CloseSubUI(int id, bool justClose, BaseTranslation* translation);
  void _CloseAllUI();
  void _DestroyUI(UINode& node) { node.Release(); }
  bool _IsOpen(int id) const;
  UINode* _FindUI(int id) const;

  bool TakeInstance(UINode& node);
  void OpenFromClosed(UINode& node, BaseTranslation* translation, Args parms);
  void OpenUnder(UINode& parent, UINode& node, BaseTranslation* translation, Args parms);
  void Awaken(UINode& node, BaseTranslation* translation, Args parms);
  void CloseAnimCompleteCallBack(UINode& node, bool justClose);
  void CloseSubWindows(const UINode& node, unsigned turn);
  void MarkClosed(UINode& node);

  void TakeFocus(UINode& node);
  void PassFocusDown(const Nodes& below);
  void CoverWindowsBelow(UINode& node);

  void JoinLayer(UINode& node, int layer);
  void JoinParent(UINode& node, UINode& parent);
  void LeavePlace(UINode& node);
  void Relink();

  std::array<LayerData, EXTRA> layers;
  Nodes openedAllList;
  std::unordered_map<int, std::shared_ptr<UINode>> uiDataDic;
  UINode* curFocusUI = nullptr;
  Ref<GameObject> uiRoot;
  Ref<Camera> uiCamera;
  Nodes updateUINodes;

  // The top-level windows from the bottom up, closing ones included. The nodes' links are made from
  // it, so they can never form a loop.
  Nodes mChain;
  // The update walks a copy of its list; this keeps the copy's memory between frames.
  Nodes mUpdateCopy;
};

}  // namespace gannet
