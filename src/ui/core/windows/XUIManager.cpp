#include "ui/core/windows/XUIManager.h"

#include "platform/base/StringMap.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "ui/core/windows/BaseTranslation.h"
#include "ui/widgets/screen/VeskGUICreator.h"

namespace gannet {

namespace {

// Far from the world, so that no world camera sees the UI.
constexpr float UI_ROOT_OFFSET = 1000;
constexpr int COVERS_THE_WORLD = 1;

// The windows below or above in the chain, nearest first.
std::vector<UINode*> Neighbours(const UINode& node, UINode* (UINode::*link)() const) {
  std::vector<UINode*> nodes;
  for (UINode* next = (node.*link)(); next; next = (next->*link)()) {
    nodes.push_back(next);
  }
  return nodes;
}

bool CoversOthers(const UINode* node) {
  return node->info.uiType > 0;
}

bool IsTopLevel(const UINode& node) {
  return node.isOpened && !node.isSubUI;
}

// At once when there is nothing to play. A window that is opened again meanwhile stays open.
void AfterAnimation(UINode& node, BaseTranslation* translation, const Action& finish) {
  if (!translation || !node.uiGameObject) {
    finish();
    return;
  }
  translation->PlayeAnim(*node.uiGameObject, [&node, turn = node.turn, finish] {
    if (node.turn == turn) {
      finish();
    }
  });
}

}  // namespace

std::optional<std::vector<Ref<GraphicRaycaster>>> XUIManager::GetUIRayCasterComponents() {
  const Ref<GameObject> root = GetUIRoot();
  return root ? std::optional(root->GetComponentsInChildren<GraphicRaycaster>(true)) : std::nullopt;
}

void XUIManager::OnUpdate(float, float) {
  Nodes nodes = std::move(mUpdateCopy);
  nodes = updateUINodes;
  for (const UINode* node : nodes) {
    if (node->isOpened) {
      node->updateFunction.Call(node->uiTable);
    }
  }
  mUpdateCopy = std::move(nodes);
}

void XUIManager::_Init() {
  uiRoot = VeskGUICreator::CreateNewUI(UI_ROOT_OFFSET, false);
  uiCamera = VeskGUICreator::CreateUICamera(*uiRoot);
  for (int layer = BASE; layer <= EXTRA; ++layer) {
    layers[layer - 1] = {layer, layerNames[layer - 1], {}};
  }
}

void XUIManager::_AddUIInfo(int id, std::string_view name, int uiType, std::string_view resName,
                            LuaTable luaTable) {
  if (!uiDataDic.contains(id)) {
    UIDataInfo info{id, std::string(name), uiType, std::string(resName), {}};
    uiDataDic.try_emplace(id, std::make_shared<UINode>(std::move(info), std::move(luaTable)));
  }
}

UINode* XUIManager::_Open(int id, int layerId, BaseTranslation* translation, Args parms) {
  const int layer = layerId == 0 ? NORMAL : layerId;
  UINode* node = _FindUI(id);
  if (!node || layer < BASE || layer > EXTRA) {
    return nullptr;
  }
  // A script has destroyed its panel, and the new one needs sorting and "awake".
  if (node->isOpened && !node->behaviour) {
    _Close(id, false, nullptr);
  }
  if (!TakeInstance(*node)) {
    return nullptr;
  }
  const bool wasClosing =
      IsTopLevel(*node) && !std::ranges::count(layers[node->layer - 1].openedUIList, node);
  const unsigned turn = node->isOpened && !wasClosing ? node->turn : ++node->turn;
  JoinLayer(*node, layer);
  node->isVisible = true;
  node->ShowInstance(true);
  if (node->turn != turn) {
    return node;
  }
  if (!node->isOpened) {
    OpenFromClosed(*node, translation, parms);
    return node;
  }
  if (wasClosing) {
    TakeFocus(*node);
  }
  node->refreshFunction.Call(node->uiTable, parms);
  return node;
}

UINode* XUIManager::_OpenSubUI(int id, int subId, int order, BaseTranslation* translation,
                               Args parms) {
  UINode* node = _FindUI(subId);
  if (!_IsOpen(id) || !node) {
    return nullptr;
  }
  UINode& given = *_FindUI(id);
  UINode& parent = given.isSubUI ? *given.ParentWindow() : given;
  const int siblingOrder = WrapAdd(given.siblingOrder, order);
  if (node == &given || node == &parent) {
    return nullptr;
  }
  if (node->isSubUI) {
    _Close(subId, false, nullptr);
  }
  if (!IsTopLevel(parent) || !TakeInstance(*node) || !IsTopLevel(parent)) {
    return nullptr;
  }
  const bool onlyMoves = IsTopLevel(*node) && node->WindowBelow() == &parent;
  const Nodes below = Neighbours(*node, &UINode::WindowBelow);
  const unsigned turn = ++node->turn;
  JoinParent(*node, parent);
  // Only a top-level window can hold the focus, or nothing would pass it on at the close.
  if (curFocusUI == node) {
    PassFocusDown(below);
  }
  if (node->turn == turn && onlyMoves) {
    node->SetUIVisible(parent.isVisible);
    node->refreshFunction.Call(node->uiTable, parms);
  } else if (node->turn == turn) {
    node->siblingOrder = siblingOrder;
    OpenUnder(parent, *node, translation, parms);
  }
  return node;
}

void XUIManager::_Close(int id, bool justClose, BaseTranslation* translation) {
  UINode* node = _FindUI(id);
  if (!_IsOpen(id) || node->isInClose) {
    return;
  }
  if (node->isSubUI) {
    _CloseSubUI(id, justClose, nullptr);
    return;
  }
  const unsigned turn = ++node->turn;
  std::erase(layers[node->layer - 1].openedUIList, node);
  {
    const ScopedValue closing(node->isInClose, true);
    node->LoseFocus();
  }
  if (node->turn == turn) {
    AfterAnimation(*node, translation, [=, this] { CloseAnimCompleteCallBack(*node, justClose); });
  }
}

void XUIManager::_CloseSubUI(int id, bool justClose, BaseTranslation* translation) {
  UINode* node = _FindUI(id);
  if (!_IsOpen(id)) {
    return;
  }
  if (!node->isSubUI) {
    _Close(id, justClose, nullptr);
    return;
  }
  MarkClosed(*node);
  const unsigned turn = node->turn;
  node->LoseFocus();
  if (node->turn == turn) {
    AfterAnimation(*node, translation, [=, this] { _DestroyUI(*node); });
  }
}

void XUIManager::_CloseAllUI() {
  for (const UINode* node : Nodes(openedAllList)) {
    _Close(node->id, false, nullptr);
  }
  std::erase_if(openedAllList, [](const UINode* node) { return !node->isOpened; });
}

bool XUIManager::_IsOpen(int id) const {
  const UINode* node = _FindUI(id);
  return node && node->isOpened;
}

UINode* XUIManager::_FindUI(int id) const {
  const std::shared_ptr<UINode>* node = Find(uiDataDic, id);
  return node ? node->get() : nullptr;
}

bool XUIManager::TakeInstance(UINode& node) {
  if (!uiRoot) {
    throw InvalidOperationException("there is no UI root: call XUIManager.Init first");
  }
  return node.CreatUIRes(*uiRoot);
}

void XUIManager::OpenFromClosed(UINode& node, BaseTranslation* translation, Args parms) {
  const unsigned turn = node.turn;
  TakeFocus(node);
  if (node.turn == turn && CoversOthers(&node)) {
    CoverWindowsBelow(node);
  }
  if (node.turn != turn) {
    return;
  }
  openedAllList.push_back(&node);
  node.SetOpenData(false);
  if (std::ranges::any_of(Neighbours(node, &UINode::WindowAbove), CoversOthers)) {
    node.SetUIVisible(false);
  }
  if (node.turn == turn) {
    Awaken(node, translation, parms);
  }
}

void XUIManager::OpenUnder(UINode& parent, UINode& node, BaseTranslation* translation, Args parms) {
  const unsigned turn = node.turn;
  node.isVisible = parent.isVisible;
  node.ShowInstance(parent.isVisible);
  if (node.turn == turn) {
    curFocusUI == &parent ? node.FocusUI() : node.LoseFocus();
  }
  if (node.turn == turn) {
    // Its own functions may have made it a top-level window by now.
    node.SetOpenData(node.isSubUI);
  }
  if (node.turn == turn) {
    Awaken(node, translation, parms);
  }
}

void XUIManager::Awaken(UINode& node, BaseTranslation* translation, Args parms) {
  node.SetUILayer(node.LiveId(), layers[node.layer - 1].layerName, node.siblingOrder);
  if (translation && node.uiGameObject) {
    translation->PlayeAnim(*node.uiGameObject, nullptr);
  }
  node.awakeFunction.Call(node.uiTable, parms);
  if (node.isOpened && node.updateFunction && !std::ranges::count(updateUINodes, &node)) {
    updateUINodes.push_back(&node);
  }
}

void XUIManager::CloseAnimCompleteCallBack(UINode& node, bool justClose) {
  const unsigned turn = node.turn;
  {
    const ScopedValue closing(node.isInClose, true);
    const Nodes below = Neighbours(node, &UINode::WindowBelow);
    LeavePlace(node);
    if (!justClose && node.info.uiType >= 0 && curFocusUI == &node) {
      node.LoseFocus();
      if (node.turn == turn && curFocusUI == &node) {
        PassFocusDown(below);
      }
    }
    CloseSubWindows(node, turn);
  }
  if (node.turn != turn) {
    return;
  }
  MarkClosed(node);
  // Those that the closing ones have opened meanwhile. A closed window can get no more.
  const unsigned closedTurn = node.turn;
  CloseSubWindows(node, closedTurn);
  if (node.turn == closedTurn) {
    _DestroyUI(node);
  }
}

void XUIManager::CloseSubWindows(const UINode& node, unsigned turn) {
  for (const UINode* sub : Nodes(node.subUIList)) {
    if (node.turn == turn && sub->ParentWindow() == &node) {
      _CloseSubUI(sub->id, false, nullptr);
    }
  }
}

void XUIManager::MarkClosed(UINode& node) {
  ++node.turn;
  LeavePlace(node);
  node.SetCloseData();
  std::erase(updateUINodes, &node);
}

void XUIManager::TakeFocus(UINode& node) {
  if (node.info.uiType < 0) {
    return;
  }
  const unsigned turn = node.turn;
  if (curFocusUI && curFocusUI->layer <= node.layer) {
    curFocusUI->LoseFocus();
  }
  if (node.turn == turn) {
    curFocusUI = &node;
    node.FocusUI();
  }
}

void XUIManager::PassFocusDown(const Nodes& below) {
  const auto found = std::ranges::find_if(below, [this](UINode* node) {
    return node->info.uiType >= 0 && IsTopLevel(*node) &&
           std::ranges::count(layers[node->layer - 1].openedUIList, node);
  });
  UINode* heir = found == below.end() ? nullptr : *found;
  curFocusUI = heir;
  if (heir) {
    heir->SetUIVisible(true);
    if (heir->isOpened && curFocusUI == heir) {
      heir->FocusUI();
    }
  }
}

void XUIManager::CoverWindowsBelow(UINode& node) {
  for (UINode* below : Neighbours(node, &UINode::WindowBelow)) {
    below->SetUIVisible(false);
  }
  if (const Ref<Camera> camera = Camera::Main(); camera && node.info.uiType == COVERS_THE_WORLD) {
    camera->SetEnabled(false);
  }
}

void XUIManager::JoinLayer(UINode& node, int layer) {
  if (node.isSubUI) {
    openedAllList.push_back(&node);
  }
  LeavePlace(node);
  node.layer = layer;
  node.isSubUI = false;
  mChain.insert(std::ranges::upper_bound(mChain, layer, {}, &UINode::layer), &node);
  Relink();

  Nodes& opened = layers[layer - 1].openedUIList;
  int floor = opened.empty() ? 0 : WrapAdd(opened.back()->siblingOrder, ORDER_INCREASE_VALUE);
  if (const UINode* below = node.WindowBelow()) {
    for (const UINode* sub : below->subUIList) {
      floor = std::max(floor, sub->siblingOrder);
    }
  }
  node.siblingOrder = WrapAdd(floor, ORDER_INCREASE_VALUE);
  opened.push_back(&node);
}

// Sub-windows do not nest, so the node's own go to the parent as well.
void XUIManager::JoinParent(UINode& node, UINode& parent) {
  Nodes joining = std::exchange(node.subUIList, {});
  joining.insert(joining.begin(), &node);
  for (UINode* sub : joining) {
    LeavePlace(*sub);
    sub->isOpened = true;
    sub->isSubUI = true;
    sub->layer = parent.layer;
    sub->preNode = &parent;  // a sub-window's link goes to its parent
    parent.subUIList.push_back(sub);
  }
}

void XUIManager::LeavePlace(UINode& node) {
  if (UINode* parent = node.ParentWindow()) {
    std::erase(parent->subUIList, &node);
  }
  for (LayerData& layer : layers) {
    std::erase(layer.openedUIList, &node);
  }
  std::erase(mChain, &node);
  node.preNode = nullptr;
  node.nextNode = nullptr;
  Relink();
}

void XUIManager::Relink() {
  for (size_t i = 0; i < mChain.size(); ++i) {
    mChain[i]->preNode = i > 0 ? mChain[i - 1] : nullptr;
    mChain[i]->nextNode = i + 1 < mChain.size() ? mChain[i + 1] : nullptr;
  }
}

}  // namespace gannet
