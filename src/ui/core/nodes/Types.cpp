/*
 * Registers the resource nodes with the type registry under the names by which they are looked up.
 * The interfaces come first, then each shared base before the classes that name it. Nodes with one
 * resource name share one base, and the renderer nodes share another that holds several names.
 */
#include "ui/core/Types.h"
#include "platform/types/TypeRegistry.h"
#include "ui/core/nodes/AnimatorNode.h"
#include "ui/core/nodes/PictureNodes.h"
#include "ui/core/nodes/RendererNode.h"
#include "ui/core/nodes/UIEffectNode.h"

namespace gannet {

namespace {

void DescribeInterfaces(TypeRegistry& types) {
  types.Enum<DynamicResState>("Gannet.DynamicResState", {{"Inited", DynamicResState::Inited},
                                                         {"Load", DynamicResState::Load},
                                                         {"LoadAsync", DynamicResState::LoadAsync},
                                                         {"Unload", DynamicResState::Unload}});
  // It has no members to describe, but the registration of XUI names it as a base.
  types.Class<DynamicResContrllor>("Gannet.DynamicResContrllor");
  // Registered on the interface, so that both families of nodes answer to the same calls and an
  // override such as that of UIEffectNode is reached.
  types.Class<IDynamicResNode>("Gannet.IDynamicResNode")
      .Property("dynamicResState", &IDynamicResNode::GetDynamicResState)
      .Method("Load", &IDynamicResNode::Load)
      .Method("LoadAsync", &IDynamicResNode::LoadAsync)
      .Method("UnLoad", &IDynamicResNode::UnLoad);
}

}  // namespace

void RegisterResNodeTypes(TypeRegistry& types) {
  using Single = DynamicResNodeBase;
  DescribeInterfaces(types);
  // The handle is written back through the inheriting setter, not as a plain field, and without
  // the Lua flag that resName has.
  types.Class<Single, Behaviour, IDynamicResNode>("Gannet.DynamicResNode")
      .Field("resName", &Single::resName, Lua | Stored)
      .Property("abIndex", &Single::GetAbIndex, &Single::InheritAbIndex, Stored)
      .Method("SmartLoad", &Single::SmartLoad);
  types.Class<ImageNode, Single>("Gannet.ImageNode");
  types.Class<RawImageNode, Single>("Gannet.RawImageNode");
  types.Class<SpriteMaskNode, Single>("Gannet.SpriteMaskNode");
  types.Class<SpriteRendererNode, Single>("Gannet.SpriteRendererNode");
  types.Class<AnimatorNode, Single>("Gannet.AnimatorNode");
  // The copy is stored as well as the handle, and CheckRes of this node holds only with both.
  types.Class<UIEffectNode, Single>("Gannet.UIEffectNode")
      .Field("saveObject", &UIEffectNode::saveObject, Lua | Stored)
      .Method("SetLoadedCallback", &UIEffectNode::SetLoadedCallback);
  types.Class<MultiResNodeBase, Behaviour, IDynamicResNode>("Gannet.MultiResNode")
      .Field("multi_resName", &MultiResNodeBase::multi_resName, Lua | Stored);
  types.Class<RendererNode, MultiResNodeBase>("Gannet.RendererNode");
  types.Class<MeshRendererNode, RendererNode>("Gannet.MeshRendererNode");
  types.Class<ParticleSystemRendererNode, RendererNode>("Gannet.ParticleSystemRendererNode");
}

}  // namespace gannet
