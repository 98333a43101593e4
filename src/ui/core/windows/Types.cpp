/*
 * Describes the window classes to the type registry, which makes them known by the names given
 * here. RegisterWindowTypes is the entry point: it has the node and the manager described by the
 * two helpers and then adds XUIObject itself. Nodes are exposed through getters, the manager
 * through static functions, and plain data through fields whose flags say who uses them.
 */
#include "ui/core/Types.h"
#include "core/objects/DescribeSingleton.h"
#include "platform/render/Camera.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "ui/core/panels/XUI.h"
#include "ui/core/windows/BaseTranslation.h"
#include "ui/core/windows/XUIManager.h"
#include "ui/core/windows/XUIObject.h"

namespace gannet {

namespace {

// The member pointer is a template argument, so each field gets a plain function of its own that
// can be registered as a getter. The `auto` return type yields a copy: a script that changes the
// list it got from "subUIList", or a field of "info", leaves the node as it was.
template <auto FIELD>
auto ValueOf(UINode& node) {
  return node.*FIELD;
}

// Scripts may read a node; only the manager can keep it in step with the others.
void DescribeNode(TypeRegistry& types) {
  types.Struct<UIDataInfo>("Gannet.XUIManager.UIDataInfo")
      .Field("id", &UIDataInfo::id, Lua)
      .Field("name", &UIDataInfo::name, Lua)
      .Field("uiType", &UIDataInfo::uiType, Lua)
      .Field("resName", &UIDataInfo::resName, Lua)
      .Field("sctiptPath", &UIDataInfo::sctiptPath, Lua);
  // "preNode" and "nextNode" are the raw pointers, without the distinction that WindowBelow and
  // ParentWindow make. A script has to look at "isSubUI" first: when it is true, "preNode" is the
  // parent window. Names need not match the members, as "XResObject" reads `resObject`.
  types.Class<UINode, Bindable>("Gannet.XUIManager.UINode")
      .Property("id", &ValueOf<&UINode::id>)
      .Property("uiTable", &ValueOf<&UINode::uiTable>)
      .Property("preNode", &ValueOf<&UINode::preNode>)
      .Property("nextNode", &ValueOf<&UINode::nextNode>)
      .Property("isOpened", &ValueOf<&UINode::isOpened>)
      .Property("siblingOrder", &ValueOf<&UINode::siblingOrder>)
      .Property("isVisible", &ValueOf<&UINode::isVisible>)
      .Property("layer", &ValueOf<&UINode::layer>)
      .Property("uiGameObject", &ValueOf<&UINode::uiGameObject>)
      .Property("info", &ValueOf<&UINode::info>)
      .Property("UI_Id", &ValueOf<&UINode::UI_Id>)
      .Property("isFocus", &ValueOf<&UINode::isFocus>)
      .Property("activeSelf", &ValueOf<&UINode::activeSelf>)
      .Property("isSubUI", &ValueOf<&UINode::isSubUI>)
      .Property("subUIList", &ValueOf<&UINode::subUIList>)
      .Property("behaviour", &ValueOf<&UINode::behaviour>)
      .Property("XResObject", &ValueOf<&UINode::resObject>)
      .Method("SetUIVisible", &UINode::SetUIVisible)
      .Method("SetInputEnable", &UINode::SetInputEnable);
}

void DescribeManager(TypeRegistry& types) {
  // Names are paired with enumerators, not with positions, so a change of the enum's order or
  // values leaves the scripts' names right.
  types.Enum<XUIManager::ELayers>("Gannet.XUIManager.ELayers", {{"BASE", XUIManager::BASE},
                                                                {"NORMAL", XUIManager::NORMAL},
                                                                {"MIDDLE", XUIManager::MIDDLE},
                                                                {"POP", XUIManager::POP},
                                                                {"TOP", XUIManager::TOP},
                                                                {"MESSAGE", XUIManager::MESSAGE},
                                                                {"EXTRA", XUIManager::EXTRA}});
  // Defaults belongs to the Static just before it, here Close and CloseSubUI, so the two lines
  // have to move together. Its values stand for the last arguments, in their order.
  DescribeSingleton<XUIManager>(types, "Gannet.XUIManager")
      .Static("Init", &XUIManager::Init)
      .Static("AddUIInfo", &XUIManager::AddUIInfo)
      .Static("Open", &XUIManager::Open)
      .Static("OpenSubUI", &XUIManager::OpenSubUI)
      .Static("Close", &XUIManager::Close)
      .Defaults(false, nullptr)
      .Static("CloseSubUI", &XUIManager::CloseSubUI)
      .Defaults(false, nullptr)
      .Static("CloseAllUI", &XUIManager::CloseAllUI)
      .Static("IsOpen", &XUIManager::IsOpen)
      .Static("FindUI", &XUIManager::FindUI)
      .Static("GetFocusUI", &XUIManager::GetFocusUI)
      .Static("GetUIRoot", &XUIManager::GetUIRoot)
      .Static("GetUICamera", &XUIManager::GetUICamera)
      .Static("GetUIRayCasterComponents", &XUIManager::GetUIRayCasterComponents);
  types.Class<BaseTranslation, Bindable>("BaseTranslation").Hidden();
  types.Class<ScaleTranslation, BaseTranslation>("ScaleTranslation")
      .Hidden()
      .Field("toScal", &ScaleTranslation::toScal, Stored);
}

}  // namespace

void RegisterWindowTypes(TypeRegistry& types) {
  DescribeNode(types);
  DescribeManager(types);
  // `disabledBehaviour` is flagged for both Lua and Stored; the two fields before it are Stored
  // alone.
  types.Class<XUIObject, XResObject>("Gannet.XUIObject")
      .Field("keepPosTrans", &XUIObject::keepPosTrans, Stored)
      .Field("keepPosition", &XUIObject::keepPosition, Stored)
      .Field("disabledBehaviour", &XUIObject::disabledBehaviour, Lua | Stored)
      .Method("makeValid", &XUIObject::makeValid)
      .Method("SetUIScale", &XUIObject::SetUIScale)
      .Method("SetBackgroundAlpha", &XUIObject::SetBackgroundAlpha)
      .Method("ReleaseDynamicRes", &XUIObject::ReleaseDynamicRes)
      .Method("SetCenterLayout", &XUIObject::SetCenterLayout);
}

}  // namespace gannet
