/*
 * Describes shaders, materials and property blocks to the type registry, for Lua and for material
 * files. Materials and blocks get the same value methods from `DescribeSheet`, once with names and
 * once with ids as keys. A material also has stored properties, through which its keywords and its
 * set values, split by kind, are written and read back.
 */
#include "platform/render/Types.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/MaterialPropertyBlock.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {
namespace {

// Scripts give a property by its name or by its id: `Key` is one of the two.
template <class Key, class C>
void DescribeValues(ClassBuilder<C>& builder) {
  // The key becomes a `PropertyId` within each call, so a name costs a look-up every time and an
  // id does not. A name that is new gets its number here, even from a getter.
  builder.Method("SetFloat", [](C& self, Key key, float value) { self.SetFloat(key, value); })
      .Method("SetInt", [](C& self, Key key, int value) { self.SetInt(key, value); })
      .Method("SetColor", [](C& self, Key key, Color value) { self.SetColor(key, value); })
      .Method("SetVector", [](C& self, Key key, Vector4 value) { self.SetVector(key, value); })
      .Method("SetTexture", [](C& self, Key key, Texture* value) { self.SetTexture(key, value); })
      .Method("GetFloat", [](C& self, Key key) { return self.GetFloat(key); })
      .Method("GetInt", [](C& self, Key key) { return self.GetInt(key); })
      .Method("GetColor", [](C& self, Key key) { return self.GetColor(key); })
      .Method("GetVector", [](C& self, Key key) { return self.GetVector(key); })
      .Method("GetTexture", [](C& self, Key key) { return self.GetTexture(key); })
      .Method("HasProperty", [](C& self, Key key) { return self.HasProperty(key); });
}

// Takes the builder by value and gives it back, so that a caller can go on describing the class.
template <class C>
ClassBuilder<C> DescribeSheet(ClassBuilder<C> builder) {
  // Both calls use the same method names and differ only in the type of the key.
  DescribeValues<std::string_view>(builder);
  DescribeValues<int>(builder);
  return builder;
}

// A material file keeps the values of one kind as an object of names.
template <PropertyKind KIND, auto GET, auto SET>
void DescribeStoredValues(ClassBuilder<Material>& builder, const char* name) {
  using Values = std::map<std::string, std::invoke_result_t<decltype(GET), Material, PropertyId>>;
  // The getter and setter are template arguments, so the lambdas need no capture. For
  // `Kind::Float` the property is a map from name to float.
  builder.Property(
      name,
      [](Material& self) {
        Values values;
        // Only values that were set on the material are listed. The shader's defaults stay out of
        // the file, so a later change to them still reaches the material.
        for (const PropertyValue& value : self.Values()) {
          // The kind is the one last set: a colour that was set with `SetVector` is listed under
          // the vectors.
          if (value.kind == KIND) {
            // Stored by name because ids depend on the order in which a run first meets the names,
            // so they can differ in the next.
            values[value.id.Name()] = (self.*GET)(value.id);
          }
        }
        return values;
      },
      [](Material& self, const Values& values) {
        // Adds to what the material has; a property that is absent from the map keeps its value.
        for (const auto& [key, value] : values) {
          (self.*SET)(key, value);
        }
      },
      Stored);
}

void DescribeMaterial(TypeRegistry& types) {
  using Names = std::vector<std::string>;
  using Kind = PropertyKind;
  // The value methods come first, and the rest is added to the builder that comes back.
  auto material = DescribeSheet(types.Class<Material, Asset>("Engine.Material"));
  // Scripts can make a material from a shader or, by the static below, as a copy of another
  // material.
  material.New<Shader*>()
      .Static("New", [](Material& source) { return Create<Material>(source); })
      .Property(
          "shader", [](Material& self) { return &self.GetShader(); }, &Material::SetShader,
          Lua | Stored)
      .Property("renderQueue", &Material::GetRenderQueue, &Material::SetRenderQueue, Lua | Stored)
      .Property("color", &Material::GetMainColor, &Material::SetMainColor, Lua | Stored)
      .Property("mainTexture", &Material::GetMainTexture, &Material::SetMainTexture, Lua | Stored)
      .Property(
          "keywords",
          [](Material& self) { return Names(self.Keywords().begin(), self.Keywords().end()); },
          [](Material& self, const Names& keywords) {
            // Only switches keywords on. One that is already enabled and not in the list stays
            // enabled.
            for (const std::string& keyword : keywords) {
              self.EnableKeyword(keyword);
            }
          },
          Stored)
      .Method("EnableKeyword", &Material::EnableKeyword)
      .Method("DisableKeyword", &Material::DisableKeyword)
      .Method("IsKeywordEnabled", &Material::IsKeywordEnabled)
      .Method("CopyPropertiesFromMaterial", &Material::CopyPropertiesFromMaterial)
      .Method("GetTextureScale", &Material::GetTextureScale)
      .Method("SetTextureScale", &Material::SetTextureScale)
      .Method("GetTextureOffset", &Material::GetTextureOffset)
      .Method("SetTextureOffset", &Material::SetTextureOffset);
  // Each kind has a property of its own because a map holds one type of value. Integers are among
  // the floats, since `SetInt` stores them as such.
  DescribeStoredValues<Kind::Float, &Material::GetFloat, &Material::SetFloat>(material, "floats");
  DescribeStoredValues<Kind::Color, &Material::GetColor, &Material::SetColor>(material, "colors");
  DescribeStoredValues<Kind::Vector, &Material::GetVector, &Material::SetVector>(material,
                                                                                 "vectors");
  DescribeStoredValues<Kind::Texture, &Material::GetTexture, &Material::SetTexture>(material,
                                                                                    "textures");
}

// No constructor is described, so scripts get a shader through `Find`. The global values are
// static functions that forward to the sheet of `Shader::Globals`, and they take names only,
// whereas the numbers from `PropertyToID` serve for materials and blocks.
void DescribeShader(TypeRegistry& types) {
  using Name = std::string_view;
  types.Class<Shader, Asset>("Engine.Shader")
      .Field("maximumLOD", &Shader::maximumLOD, Lua)
      .Property("passCount", &Shader::GetPassCount)
      .Static("Find", &Shader::Find)
      .Static("PropertyToID", &Shader::PropertyToID)
      .Static("EnableKeyword", &Shader::EnableKeyword)
      .Static("DisableKeyword", &Shader::DisableKeyword)
      .Static("IsKeywordEnabled", &Shader::IsKeywordEnabled)
      .Static("SetGlobalFloat",
              [](Name name, float value) { Shader::Globals().SetFloat(name, value); })
      .Static("SetGlobalColor",
              [](Name name, Color value) { Shader::Globals().SetColor(name, value); })
      .Static("SetGlobalVector",
              [](Name name, Vector4 value) { Shader::Globals().SetVector(name, value); })
      .Static("SetGlobalTexture",
              [](Name name, Texture* value) { Shader::Globals().SetTexture(name, value); })
      .Static("GetGlobalVector", [](Name name) { return Shader::Globals().GetVector(name); })
      .Static("GetGlobalTexture", [](Name name) { return Shader::Globals().GetTexture(name); });
}

}  // namespace

void RegisterMaterialTypes(TypeRegistry& types) {
  DescribeShader(types);
  DescribeMaterial(types);
  // A block has the value methods and `Clear`, but no stored properties, so its values do not go
  // into a file by this description.
  DescribeSheet(types.Class<MaterialPropertyBlock, Bindable>("Engine.MaterialPropertyBlock"))
      .New<>()
      .Method("Clear", &MaterialPropertyBlock::Clear);
}

}  // namespace gannet
