/*
 * Enters `UIModel` and `UIModelNode` in a `TypeRegistry` under string names. A caller starts with
 * the static `Create`, which hands out a node, works on that node through its properties and
 * methods, and ends with the node's `Release`. The static `Release` is a different operation: it
 * refreshes the light and leaves the node in use.
 */
#include "ui/widgets/models/Types.h"

#include "platform/render/Camera.h"
#include "platform/render/materials/Material.h"
#include "platform/types/TypeRegistry.h"
#include "ui/widgets/models/UIModel.h"

namespace gannet {

void RegisterModelViewTypes(TypeRegistry& types) {
  // `Create` has no default arguments in C++; the two given here stand for 256 by 256. `Instance`
  // and `GetInstance` share one getter.
  types.Class<UIModel, Behaviour>("UIModel")
      .Field("nodeTemplate", &UIModel::nodeTemplate, Stored)
      .Field("uiMat", &UIModel::uiMat, Lua | Stored)
      .Field("cameraPos", &UIModel::cameraPos, Lua | Stored)
      .Field("cameraRot", &UIModel::cameraRot, Lua | Stored)
      .Field("rtFormat", &UIModel::rtFormat, Stored)
      .StaticProperty("Instance", &UIModel::GetInstance)
      .Static("GetInstance", &UIModel::GetInstance)
      .Static("Init", &UIModel::Init)
      .Static("Create", &UIModel::Create)
      .Defaults(UIModelNode::DEFAULT_SIDE, UIModelNode::DEFAULT_SIDE)
      .Static("Release", &UIModel::Release)
      .Static("UseLight", &UIModel::UseLight)
      .Static("SetLightRotation", &UIModel::SetLightRotation)
      .Static("SetRTFormat", &UIModel::SetRTFormat)
      .Static("SetShadowRenderTransparent", &UIModel::SetShadowRenderTransparent)
      .Static("CheckShadowRenderTransparent", &UIModel::CheckShadowRenderTransparent);

  using Node = UIModelNode;
  // The properties with a single accessor have no setter. `Update` and `Vacate` are not described;
  // the C++ side calls them.
  types.Class<Node, Bindable>("UIModelNode")
      .Property("id", &Node::GetId)
      .Property("camera", &Node::GetCamera)
      .Property("texture", &Node::GetTexture)
      .Property("model", &Node::GetModel)
      .Property("material", &Node::GetMaterial)
      .Property("visible", &Node::IsVisible, &Node::SetVisible)
      .Property("shadowEnable", &Node::IsShadowEnable, &Node::SetShadowEnable)
      .Property("related", &Node::GetRelated, &Node::SetRelated)
      .Method("SetLocalRotation", &Node::SetLocalRotation)
      .Method("SetViewRotation", &Node::SetViewRotation)
      .Method("SetCameraDistance", &Node::SetCameraDistance)
      .Method("SetBounds", &Node::SetBounds)
      .Method("Equals", &Node::Equals)
      .Method("Set", &Node::Set)
      .Method("Use", &Node::Use)
      .Method("Release", &Node::Release);
}

}  // namespace gannet
