/*
 * Turns the bytes and JSON of content files into render assets. A decoder reads an AssetFile and
 * adds what it makes to that file, while Provide answers requests by name and type for assets that
 * come from no file. Pictures and atlases share CutSprite, so the same sprite settings mean the
 * same in both. AddRenderDecoders ties the functions to file suffixes and has to run before such
 * files can be decoded.
 */
#include "platform/render/RenderDecoders.h"

#include "platform/assets/AssetDecoders.h"
#include "platform/render/materials/Material.h"
#include "platform/render/meshes/Primitives.h"
#include "platform/render/models/ModelFile.h"
#include "platform/render/textures/SpriteAtlas.h"

namespace gannet {
namespace {

// A nil value gives the structure's own defaults, so a picture or an atlas entry needs no
// settings.
template <class Settings>
Settings ReadSettings(const Value& json) {
  return json.IsNil() ? Settings()
                      : FromValue<Settings>(ReadStoredValue(json, TypeOf<Settings>(), {}));
}

// Without a texture, whose bundle may be missing, the sprite is empty and draws nothing.
Ref<Sprite> CutSprite(Texture2D* texture, const SpriteSettings& settings) {
  if (texture == nullptr) {
    return Create<Sprite>("");
  }
  // Without a rectangle the sprite spans from the origin to the texture's size: a 64 by 32 texture
  // gives the corners (0, 0) and (64, 32).
  const Ref<Sprite> sprite =
      Create<Sprite>(*texture, settings.rect.value_or(Rect::MinMax({}, texture->GetSize())),
                     settings.pivot, settings.pixelsPerUnit, settings.border);
  sprite->SetPolygon(settings.polygon);
  return sprite;
}

// One picture yields two assets, the texture and then a sprite cut from it with the same settings.
void DecodePicture(AssetFile& file) {
  const auto settings = ReadSettings<ImageSettings>(file.Settings());
  const Ref<Texture2D> texture = Create<Texture2D>(DecodeImage(file.Bytes()), settings.mipmaps);
  texture->filterMode = settings.filterMode;
  texture->wrapMode = settings.wrapMode;
  file.Add(texture);
  file.Add(CutSprite(texture, settings));
}

void DecodeAtlas(AssetFile& file) {
  const Value json = file.Json();
  const Ref<Texture2D> texture = file.Resolve<Texture2D>(json["texture"].AsText());
  const ValueMap& entries = json["sprites"].AsMap();
  std::vector<Ref<Sprite>> sprites;
  for (const auto& [name, settings] : entries) {
    sprites.push_back(CutSprite(texture, ReadSettings<SpriteSettings>(settings)));
  }
  file.Add(Create<SpriteAtlas>(sprites));
  // The loop above pushed one sprite for each entry in map order, so the index pairs each sprite
  // with its key.
  for (size_t i = 0; i < sprites.size(); ++i) {
    file.Add(sprites[i], entries[i].first.AsText());
  }
}

// Gives the keys under which DecodeAtlas adds its sprites, without resolving the texture or
// cutting anything. The two must agree on the names.
std::vector<std::string> ListAtlasSprites(const AssetFile& file) {
  const Value json = file.Json();
  std::vector<std::string> names;
  for (const auto& [name, settings] : json["sprites"].AsMap()) {
    names.push_back(name.AsText());
  }
  return names;
}

// The sprite starts with only the atlas's name; no texture is resolved here. An empty atlas name
// throws, while the sprite's own name is optional.
void DecodeLateSprite(AssetFile& file) {
  const Value json = file.Json();
  if (json["atlas"].AsText().empty()) {
    throw FormatException("\"atlas\" is missing");
  }
  const Ref<Sprite> sprite = Create<Sprite>(json["atlas"].AsText());
  file.Add(sprite);
  if (!json["sprite"].IsNil()) {
    sprite->SetName(json["sprite"].AsText());
  }
}

void DecodeShader(AssetFile& file) {
  const Ref<Shader> shader = Create<Shader>(file.Bytes());
  file.Add(shader);
  // The name comes from the shader's source, not from its file.
  shader->SetName(shader->Definition().name);
}

// Types are compared by the address of their descriptor, so only exactly these three are served;
// another type or an unknown material name gives null.
Ref<Object> Provide(std::string_view name, const Type& type) {
  if (&type == &TypeOf<Shader>()) {
    return Shader::Find(name);
  }
  if (&type == &TypeOf<Mesh>()) {
    return FindPrimitiveMesh(name);
  }
  if (&type == &TypeOf<Material>()) {
    // The list calls all three accessors before the first name is compared.
    for (Material* shared :
         {&Material::DefaultUI(), &Material::DefaultSprite(), &Material::DefaultLit()}) {
      if (shared->GetName() == name) {
        return shared;
      }
    }
  }
  return nullptr;
}

}  // namespace

void AddRenderDecoders() {
  for (const char* suffix : {".png", ".jpg", ".jpeg"}) {
    AssetDecoders::Add(suffix, DecodePicture);
  }
  AssetDecoders::Add(".atlas.json", DecodeAtlas, ListAtlasSprites);
  AssetDecoders::Add(".sprite.json", DecodeLateSprite);
  AssetDecoders::Add(".glsl", DecodeShader);
  AssetDecoders::Add(".gltf", ModelFile::Decode);
  AssetDecoders::Add(".glb", ModelFile::Decode);
  AssetDecoders::AddProvider(Provide);
}

}  // namespace gannet
