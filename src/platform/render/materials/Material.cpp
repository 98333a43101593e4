/*
 * Pairs a shader with the values, keywords and render queue that a material sets for it. A
 * material without a shader falls back to the error shader, so GetShader has something to return
 * in each case. A texture's scale and offset share one vector property, named after the texture.
 * The built-in materials are made on demand and held in function statics.
 */
#include "platform/render/materials/Material.h"

#include "platform/render/SharedAsset.h"

namespace gannet {
namespace {

constexpr const char* MAIN_COLOR = "_Color";
constexpr const char* MAIN_TEXTURE = "_MainTex";

Material& Shared(Ref<Material>& held, std::string_view shader) {
  Material& material = SharedAsset(held, shader);
  // The named shader may not have been found earlier, so a material on the error shader looks it
  // up again at each call.
  if (&material.GetShader() == &Shader::Error()) {
    material.SetShader(Shader::Find(shader));
  }
  return material;
}

// "_MainTex" gives "_MainTex_ST", which holds the scale in x and y and the offset in z and w.
PropertyId TilingOf(std::string_view texture) {
  return fmt::format("{}_ST", texture);
}

Vector4 GetTiling(const Material& material, std::string_view texture) {
  const PropertyId id = TilingOf(texture);
  // An unset tiling means scale 1 and offset 0, which leaves coordinates unchanged.
  return material.HasVector(id) ? material.GetVector(id) : Vector4(1, 1, 0, 0);
}

}  // namespace

// A null shader is allowed; the material is then named after the error shader.
Material::Material(Shader* shader) {
  SetShader(shader);
  SetName(GetShader().GetName());
}

// The bases start afresh. Shader and defaults are copied here because CopyPropertiesFromMaterial
// leaves them out.
Material::Material(const Material& source) : Asset(), PropertySheet() {
  SetName(source.GetName());
  mShader = source.mShader;
  mDefaults = source.mDefaults;
  CopyPropertiesFromMaterial(source);
}

Material& Material::DefaultUI() {
  static Ref<Material> held;
  return Shared(held, "UI/Default");
}

Material& Material::DefaultSprite() {
  static Ref<Material> held;
  return Shared(held, "Sprites/Default");
}

Material& Material::DefaultLit() {
  static Ref<Material> held;
  return Shared(held, "Lit");
}

Material& Material::Error() {
  static Ref<Material> held;
  return SharedAsset(held, "Hidden/Error");
}

Ref<Material> Material::Clone() const {
  const Ref<Material> copy = Create<Material>(*this);
  copy->SetName(GetName() + "(Clone)");
  return copy;
}

// Replaces this material's values, keywords and queue outright, without merging; its shader and
// name stay.
void Material::CopyPropertiesFromMaterial(const Material& source) {
  mValues = source.mValues;
  mKeywords = source.mKeywords;
  mRenderQueue = source.mRenderQueue;
}

Shader& Material::GetShader() const {
  return mShader ? *mShader : Shader::Error();
}

// Defaults follow the shader, while values already set on the material are kept.
void Material::SetShader(Shader* shader) {
  mShader = shader;
  mDefaults = GetShader().Defaults();
}

int Material::GetRenderQueue() const {
  // A negative queue means that none was set; 0 is a setting of its own.
  return mRenderQueue >= 0 ? mRenderQueue : GetShader().Definition().renderQueue;
}

Color Material::GetMainColor() const {
  return GetColor(MAIN_COLOR);
}

void Material::SetMainColor(const Color& color) {
  SetColor(MAIN_COLOR, color);
}

Ref<Texture> Material::GetMainTexture() const {
  return GetTexture(MAIN_TEXTURE);
}

void Material::SetMainTexture(Texture* texture) {
  SetTexture(MAIN_TEXTURE, texture);
}

// Lists what the shader declares, in its order, whether or not the material has set a texture.
std::vector<int> Material::GetTexturePropertyNameIDs() const {
  std::vector<int> ids;
  for (const PropertyDeclaration& property : GetShader().Definition().properties) {
    if (property.kind == PropertyKind::Texture) {
      ids.push_back(property.id.value);
    }
  }
  return ids;
}

Vector2 Material::GetTextureScale(std::string_view texture) const {
  return GetTiling(*this, texture);
}

Vector2 Material::GetTextureOffset(std::string_view texture) const {
  const Vector4 tiling = GetTiling(*this, texture);
  return {tiling.z, tiling.w};
}

void Material::SetTextureScale(std::string_view texture, Vector2 scale) {
  // Both halves are written together, so the offset is read back first: (1, 1, 0, 0) with scale
  // (2, 3) becomes (2, 3, 0, 0).
  SetVector(TilingOf(texture), {scale, GetTextureOffset(texture)});
}

void Material::SetTextureOffset(std::string_view texture, Vector2 offset) {
  SetVector(TilingOf(texture), {GetTextureScale(texture), offset});
}

}  // namespace gannet
