/*
 * Registers the object registry and the two kinds of script-bound object, modules and components,
 * with the type registry. `XModule` and `XBehaviour` both name `IXModule` as a base, so the
 * methods for attaching and reading a script table are described once. Overloaded C++ names are
 * narrowed to one signature each, by `Pick` or by a lambda.
 */
#include "core/Types.h"

#include "core/objects/XBehaviour.h"
#include "core/objects/XModule.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {

void RegisterRegistryTypes(TypeRegistry& types) {
  // The values are combined as flags: an `XModule` has the object and module bits together, so a
  // test for one kind should look at its bit.
  types.Enum<XObjectType>("Gannet.XObjectType",
                          {{"_ObjectType_Object", _ObjectType_Object},
                           {"_ObjectType_Module", _ObjectType_Module},
                           {"_ObjectType_UIBase", _ObjectType_UIBase},
                           {"_ObjectType_SystemBase", _ObjectType_SystemBase}});
  // The statics act on the shared registry and the methods on one object. `SendMessage` and
  // `Register` have an entry for each overload, the same name standing twice. `Unregister` goes
  // through a lambda that fixes the form without arguments, which also does nothing for an object
  // that is not registered.
  types.Class<XObject, Bindable>("Gannet.XObject")
      .New<>()
      .Static("_Register", &XObject::_Register)
      .Static("_Unregister", &XObject::_Unregister)
      .Static("GetObject", [](std::string_view name) { return XObject::GetObject(name); })
      .Static("SendMessage", Pick<std::string_view, Args>(&XObject::SendMessage))
      .Static("SendMessage", Pick<XObject*, Args>(&XObject::SendMessage))
      .Static("ResetAll", &XObject::ResetAll)
      .Static("ClearAll", &XObject::ClearAll)
      .Static("Update", &XObject::Update)
      .Static("LateUpdate", &XObject::LateUpdate)
      .Method("Register", Pick<>(&XObject::Register))
      .Method("Register", Pick<std::string_view>(&XObject::Register))
      .Method("Unregister", [](XObject& self) { self.Unregister(); })
      .Method("IsRegister", &XObject::IsRegister)
      .Method("MarkRemove", &XObject::MarkRemove)
      .Method("GetName", &XObject::GetName)
      .Method("GetXType", &XObject::GetXType)
      .Method("IsRemoved", &XObject::IsRemoved)
      .Method("OnUpdate", &XObject::OnUpdate)
      .Method("OnLateUpdate", &XObject::OnLateUpdate)
      .Method("OnRegister", &XObject::OnRegister)
      .Method("OnUnregister", &XObject::OnUnregister)
      .Method("OnMessage", &XObject::OnMessage)
      .Method("DeleteObject", &XObject::DeleteObject)
      .Method("OnDeleted", &XObject::OnDeleted)
      .Method("OnReset", &XObject::OnReset);

  // These four are pure virtual, so each call lands in the module or the component behind the
  // interface.
  types.Class<IXModule>("Gannet.IXModule")
      .Method("HasScript", &IXModule::HasScript)
      .Method("AttachScript", &IXModule::AttachScript)
      .Method("GetFunction", &IXModule::GetFunction)
      .Method("GetTable", &IXModule::GetTable);
  // `OnInitFunctions` is virtual and is run by `AttachScript` once the table is set; it looks up
  // the callbacks again from the current table.
  types.Class<XModule, XObject, IXModule>("Gannet.XModule")
      .New<>()
      .Method("OnInitFunctions", &XModule::OnInitFunctions);
  // Unlike `XModule` it has no `New` entry, because a component belongs to a game object: `Link`
  // finds or adds one and attaches the table. The second `Link` takes the component class as well.
  types.Class<XBehaviour, Behaviour, IXModule>("Gannet.XBehaviour")
      .Static("Link", Pick<GameObject&, const LuaTable&, bool>(&XBehaviour::Link))
      .Static("Link", Pick<GameObject&, const LuaTable&, const Type&, bool>(&XBehaviour::Link))
      .Method("GetScriptTable", &XBehaviour::GetScriptTable)
      .Method("DetachScript", &XBehaviour::DetachScript)
      .Method("GetObject", &XBehaviour::GetObject)
      .Method("GetComponent",
              [](XBehaviour& self, std::string_view namePath, std::string_view typeName) {
                // `GetComponent` also has a template and the inherited overloads, so the lambda
                // names the one that takes a path and a type name.
                return self.GetComponent(namePath, typeName);
              })
      .Method("PlayAnimation", &XBehaviour::PlayAnimation);
}

}  // namespace gannet
