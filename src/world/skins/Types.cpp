/*
 * Describes the skin controller and its per-slot material record to the type registry, which gives
 * Lua access to them. RegisterSkinTypes is the entry point: it lists the members that take no
 * property key, then runs DescribeKeyed twice on the same class, so that each property operation
 * exists once for an integer id and once for a name. DescribeMaterialData adds the record as a
 * class of its own. The names given as strings are the ones scripts use, so a renamed one breaks
 * its callers.
 */
#include "world/skins/Types.h"

#include "platform/types/TypeRegistry.h"
#include "world/skins/XSkinControl.h"

namespace gannet {
namespace {

using Skin = XSkinControl;

// The operations whose key is a property's name or its id.
template <class Key>
void DescribeKeyed(ClassBuilder<Skin> type) {
  // The lambdas show the registry a parameter of the exact type Key; the conversion to PropertyId
  // happens inside them, at the call.
  type.Method("SetFloat", [](Skin& self, Key key, float value) { self.SetFloat(key, value); })
      .Method("SetColor", [](Skin& self, Key key, Color value) { self.SetColor(key, value); })
      .Method("SetVector3", [](Skin& self, Key key, Vector3 value) { self.SetVector3(key, value); })
      .Method("ResetFloat", [](Skin& self, Key key) { self.ResetFloat(key); })
      .Method("ResetColor", [](Skin& self, Key key) { self.ResetColor(key); })
      .Method("ResetVector3", [](Skin& self, Key key) { self.ResetVector3(key); })
      .Method("AddWillChangedFloat", [](Skin& self, Key key) { self.AddWillChangedFloat(key); })
      .Method("AddWillChangedColor", [](Skin& self, Key key) { self.AddWillChangedColor(key); })
      .Method("AddWillChangedVector3",
              [](Skin& self, Key key) { self.AddWillChangedVector3(key); });
}

void DescribeMaterialData(TypeRegistry& types) {
  using Data = Skin::MaterialData;
  types.Class<Data, Bindable>("XSkinControl.MaterialData")
      .New<>()
      .Field("renderer", &Data::renderer, Lua)
      .Field("sharedMaterial", &Data::sharedMaterial, Lua)
      .Field("originalMaterial", &Data::originalMaterial, Lua)
      .Field("baseMaterial", &Data::baseMaterial, Lua)
      .Field("mMatIndex", &Data::mMatIndex, Lua)
      .Field("renderQueue", &Data::renderQueue, Lua)
      .Field("mOriginalShader", &Data::mOriginalShader, Lua)
      .Method("GetDefaultFloat", &Data::GetDefaultFloat)
      .Method("SetDefaultFloat", &Data::SetDefaultFloat)
      .Method("GetDefaultColor", &Data::GetDefaultColor)
      .Method("SetDefaultColor", &Data::SetDefaultColor)
      .Method("SetShaderLod", &Data::SetShaderLod);
}

}  // namespace

void RegisterSkinTypes(TypeRegistry& types) {
  ClassBuilder<Skin> skin = types.Class<Skin, Behaviour>("XSkinControl");
  skin.Field("hideEffectList", &Skin::hideEffectList, Lua | Stored)
      .Method("SetAlpha", &Skin::SetAlpha)
      .Method("ResetProperties", &Skin::ResetProperties)
      .Method("ChangeMaterials", &Skin::ChangeMaterials)
      .Method("ResetMaterials", &Skin::ResetMaterials)
      .Method("ChangeShader", Pick<std::string_view>(&Skin::ChangeShader))
      .Method("ChangeShader", Pick<Shader*>(&Skin::ChangeShader))
      .Method("ResetShader", &Skin::ResetShader)
      .Method("ChangeKeyword", &Skin::ChangeKeyword)
      .Method("AddDefualtKeyword", &Skin::AddDefualtKeyword)
      .Method("ResetKeyword", &Skin::ResetKeyword);
  // These two calls make overloads: SetFloat(7, x) meets the int one, and SetFloat("_Alpha", x)
  // the text one, which makes its PropertyId from the name.
  DescribeKeyed<int>(skin);
  DescribeKeyed<std::string_view>(skin);
  DescribeMaterialData(types);
}

}  // namespace gannet
