#include "platform/render/models/GltfAssets.h"

#include <tiny_gltf.h>
#include <numeric>

#include "platform/assets/AssetFile.h"
#include "platform/render/meshes/MeshBuilder.h"
#include "platform/render/textures/Texture2D.h"

namespace gannet {
namespace {

// Joins the primitives of one mesh.
class MeshReader {
public:
  MeshReader(const GltfDocument& document, size_t boneCount, std::span<const double> weights)
      : mDocument(document), mBoneCount(boneCount), mWeightsOfTargets(weights) {}

  void Add(const tinygltf::Primitive& primitive) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) {
      throw FormatException("only meshes of triangles can be read");
    }
    mPrimitive = &primitive;
    mFirst = mBuilder.vertices.size();
    const int* positions = Find(primitive.attributes, "POSITION");
    mCount = positions ? At(mDocument.Model().accessors, *positions).count : 0;
    mBuilder.vertices.resize(mFirst + CheckedCount(mCount, Mesh::MAX_VERTICES - mFirst));
    ReadVertices();
    ReadMorphTargets();
    ReadSkin();
    ReadTriangles();
  }

  void Fill(Mesh& mesh) {
    mBuilder.Fill(mesh, mChannels);
    mesh.SetIndices(mBuilder.indices, mSubMeshes);
    mesh.SetBoneWeights(std::move(mWeights));
    if ((mChannels & VertexChannels::NORMAL) == 0) {
      mesh.RecalculateNormals();
    }
  }

private:
  template <class T, class Store>
  void ReadAttribute(const char* name, unsigned channel, std::vector<T>& targets, Store store) {
    const int* accessor = Find(mPrimitive->attributes, name);
    if (accessor == nullptr) {
      return;
    }
    const std::vector<Vector4> values = mDocument.ReadVectors(*accessor, {0, 0, 0, 1});
    if (values.size() != mCount) {
      throw FormatException("{} does not have one value for each vertex", name);
    }
    for (size_t i = 0; i < mCount; ++i) {
      store(targets[mFirst + i], values[i]);
    }
    mChannels |= channel;
  }

  void ReadVertices() {
    std::vector<Vertex>& vertices = mBuilder.vertices;
    ReadAttribute("POSITION", 0, vertices, [](Vertex& vertex, Vector4 value) {
      vertex.position = GltfDocument::MirrorPoint(value);
    });
    ReadAttribute("NORMAL", VertexChannels::NORMAL, vertices, [](Vertex& vertex, Vector4 value) {
      vertex.normal = GltfDocument::MirrorPoint(value);
    });
    // Vertex colours are kept as display colours, as everywhere else, since a byte of linear
    // colour is too coarse in the dark.
    ReadAttribute("COLOR_0", VertexChannels::COLOR, vertices, [](Vertex& vertex, Vector4 value) {
      vertex.color = ToColor32(EncodeSrgb({value.r, value.g, value.b, value.a}));
    });
    ReadAttribute("TEXCOORD_0", VertexChannels::UV0, vertices, [](Vertex& vertex, Vector4 value) {
      vertex.uv0 = {value.x, 1 - value.y, 0, 0};
    });
    ReadAttribute("TEXCOORD_1", VertexChannels::UV1, vertices, [](Vertex& vertex, Vector4 value) {
      vertex.uv1 = {value.x, 1 - value.y, 0, 0};
    });
  }

  // The shape that the default weights give is drawn, and it does not change.
  void ReadMorphTargets() {
    bool isMoved = false;
    for (size_t i = 0; i < mPrimitive->targets.size(); ++i) {
      const std::map<std::string, int>& target = mPrimitive->targets[i];
      if (std::ranges::any_of(target, [](const auto& entry) {
            return entry.first != "POSITION" && entry.first != "NORMAL";
          })) {
        mDocument.WarnUnread(
            "a morph target of an attribute other than position and normal (the attribute keeps "
            "its base values)");
      }
      const float weight =
          i < mWeightsOfTargets.size() ? static_cast<float>(mWeightsOfTargets[i]) : 0;
      if (weight == 0) {
        continue;
      }
      isMoved = true;
      MoveAttribute(target, "POSITION", [weight](Vertex& vertex, Vector4 change) {
        vertex.position += weight * GltfDocument::MirrorPoint(change);
      });
      MoveAttribute(target, "NORMAL", [weight](Vertex& vertex, Vector4 change) {
        vertex.normal += weight * GltfDocument::MirrorPoint(change);
      });
    }
    if ((mChannels & VertexChannels::NORMAL) != 0 && isMoved) {
      for (size_t i = mFirst; i < mFirst + mCount; ++i) {
        mBuilder.vertices[i].normal = Normalized(mBuilder.vertices[i].normal);
      }
    }
  }

  template <class Move>
  void MoveAttribute(const std::map<std::string, int>& target, const char* name, Move move) {
    const int* accessor = Find(target, name);
    if (accessor == nullptr) {
      return;
    }
    const std::vector<Vector4> changes = mDocument.ReadVectors(*accessor);
    if (changes.size() != mCount) {
      throw FormatException("a morph target's {} does not have one value for each vertex", name);
    }
    for (size_t i = 0; i < mCount; ++i) {
      move(mBuilder.vertices[mFirst + i], changes[i]);
    }
  }

  void ReadSkin() {
    if (mBoneCount == 0) {
      return;
    }
    mWeights.resize(mBuilder.vertices.size());
    ReadAttribute("JOINTS_0", 0, mWeights, [this](BoneWeight& weight, Vector4 value) {
      for (int k = 0; k < 4; ++k) {
        weight.bones[k] = static_cast<uint8_t>(CheckedCount(Truncate(value[k]), mBoneCount - 1));
      }
    });
    ReadAttribute("WEIGHTS_0", 0, mWeights, [](BoneWeight& weight, Vector4 value) {
      if (const float sum = Dot(value, Vector4(1)); sum > 0) {
        weight.weights = value / sum;
      }
    });
  }

  void ReadTriangles() {
    std::vector<uint32_t> corners(mCount);
    std::iota(corners.begin(), corners.end(), 0);
    if (mPrimitive->indices >= 0) {
      corners = mDocument.ReadIndices(mPrimitive->indices);
    }
    const size_t first = mBuilder.indices.size();
    CheckedCount(first + corners.size());
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
      // glTF's front faces wind the other way.
      for (const uint32_t corner : {corners[i], corners[i + 2], corners[i + 1]}) {
        if (corner >= mCount) {
          throw FormatException("a triangle has vertex {} of {}", corner, mCount);
        }
        mBuilder.indices.push_back(static_cast<uint32_t>(mFirst + corner));
      }
    }
    mSubMeshes.push_back({first, mBuilder.indices.size() - first});
  }

  const GltfDocument& mDocument;
  size_t mBoneCount;
  std::span<const double> mWeightsOfTargets;
  MeshBuilder mBuilder;
  std::vector<BoneWeight> mWeights;
  std::vector<SubMesh> mSubMeshes;
  unsigned mChannels = 0;

  const tinygltf::Primitive* mPrimitive = nullptr;
  size_t mFirst = 0;
  size_t mCount = 0;
};

std::vector<Matrix4x4> ReadBindPoses(const GltfDocument& document, const tinygltf::Skin& skin) {
  if (skin.joints.size() > MAX_BONES) {
    throw FormatException("a skin has {} joints; at most {} can be drawn", skin.joints.size(),
                          MAX_BONES);
  }
  std::vector<Matrix4x4> poses;
  if (skin.inverseBindMatrices >= 0) {
    poses = document.ReadMatrices(skin.inverseBindMatrices);
  }
  poses.resize(skin.joints.size());
  return poses;
}

// The keyword of the shaders that can draw a model's materials as the file means them.
constexpr std::string_view MODEL_KEYWORD = "_GLTF";

void ApplyAlphaMode(const tinygltf::Material& source, Material& material) {
  if (source.alphaMode == "MASK") {
    material.SetFloat("_Cutoff", static_cast<float>(source.alphaCutoff));
  } else if (source.alphaMode == "BLEND") {
    material.SetInt("_SrcBlend", static_cast<int>(BlendMode::SrcAlpha));
    material.SetInt("_DstBlend", static_cast<int>(BlendMode::OneMinusSrcAlpha));
    material.SetInt("_ZWrite", 0);
    material.SetRenderQueue(TRANSPARENT_QUEUE);
  }
}

bool IsUnlit(const tinygltf::Material& source) {
  return source.extensions.contains("KHR_materials_unlit");
}

std::string ShaderNameFor(const tinygltf::Material& source) {
  if (source.extras.Has("shader")) {
    return source.extras.Get("shader").Get<std::string>();
  }
  if (!IsUnlit(source)) {
    return "Lit";
  }
  return source.alphaMode == "BLEND" ? "Unlit/Transparent" : "Unlit/Texture";
}

double NumberIn(const tinygltf::Value& object, const char* key, double fallback, int item = -1) {
  if (!object.IsObject() || !object.Has(key)) {
    return fallback;
  }
  const tinygltf::Value* value = &object.Get(key);
  if (item >= 0) {
    value =
        value->IsArray() && std::cmp_less(item, value->ArrayLen()) ? &value->Get(item) : nullptr;
  }
  return value && value->IsNumber() ? value->GetNumberAsDouble() : fallback;
}

// Where a texture of a material is read: a coordinate set, and the affine map of
// KHR_texture_transform, turned for Gannet's V, which runs up the picture.
struct TextureMapping {
  int set = 0;
  Vector3 u{1, 0, 0};
  Vector3 v{0, 1, 0};

  bool HasRotation() const { return u.y != 0 || v.x != 0; }
};

template <class Info>
TextureMapping MappingOf(const Info& info) {
  TextureMapping mapping;
  mapping.set = info.texCoord;
  const auto found = info.extensions.find("KHR_texture_transform");
  if (found == info.extensions.end()) {
    return mapping;
  }
  const tinygltf::Value& transform = found->second;
  // Any set but the first two is not read; the number may be anything.
  const double set = NumberIn(transform, "texCoord", info.texCoord);
  mapping.set = set == 0 || set == 1 ? static_cast<int>(set) : -1;
  const auto turn = static_cast<float>(NumberIn(transform, "rotation", 0));
  const Vector2 offset(NumberIn(transform, "offset", 0, 0), NumberIn(transform, "offset", 0, 1));
  const Vector2 scale(NumberIn(transform, "scale", 1, 0), NumberIn(transform, "scale", 1, 1));
  const float cos = std::cos(turn);
  const float sin = std::sin(turn);
  mapping.u = {cos * scale.x, -sin * scale.y, sin * scale.y + offset.x};
  mapping.v = {sin * scale.x, cos * scale.y, 1 - cos * scale.y - offset.y};
  return mapping;
}

TextureWrapMode WrapModeOf(int wrap) {
  switch (wrap) {
    case TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE:
      return TextureWrapMode::Clamp;
    case TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT:
      return TextureWrapMode::Mirror;
    default:
      return TextureWrapMode::Repeat;
  }
}

// The file's sampler, and whether it asks for mipmaps. Without a minification filter, a texture
// has mipmaps and is read as a texture file's is by default.
std::pair<Sampling, bool> SamplingOf(const tinygltf::Sampler& sampler) {
  using Blend = Sampling::Blend;
  Sampling sampling(FilterMode::Bilinear, TextureWrapMode::Repeat);
  sampling.wrapU = WrapModeOf(sampler.wrapS);
  sampling.wrapV = WrapModeOf(sampler.wrapT);
  sampling.magnify =
      sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST ? Blend::Nearest : Blend::Linear;
  switch (sampler.minFilter) {
    case TINYGLTF_TEXTURE_FILTER_NEAREST:
      sampling.minify = Blend::Nearest;
      return {sampling, false};
    case TINYGLTF_TEXTURE_FILTER_LINEAR:
      return {sampling, false};
    case TINYGLTF_TEXTURE_FILTER_NEAREST_MIPMAP_NEAREST:
      sampling.minify = Blend::Nearest;
      break;
    case TINYGLTF_TEXTURE_FILTER_NEAREST_MIPMAP_LINEAR:
      sampling.minify = Blend::Nearest;
      sampling.betweenLevels = Blend::Linear;
      break;
    case TINYGLTF_TEXTURE_FILTER_LINEAR_MIPMAP_LINEAR:
      sampling.betweenLevels = Blend::Linear;
      break;
  }
  return {sampling, true};
}

}  // namespace

Ref<Mesh> GltfAssets::GetMesh(int index, int skin, std::span<const double> weights) {
  const tinygltf::Mesh& source = At(mDocument.Model().meshes, index);
  // A node's own weights are for its instance of the mesh.
  const std::span<const double> own = weights.empty() ? std::span(source.weights) : weights;
  const std::vector<double> chosen(own.begin(), own.end());
  Ref<Mesh>& mesh = mMeshes[{index, skin, chosen}];
  if (mesh) {
    return mesh;
  }
  mesh = Create<Mesh>();
  Add(mesh, source.name);
  if (skin != NO_SKIN) {
    mesh->bindPoses = ReadBindPoses(mDocument, At(mDocument.Model().skins, skin));
  }
  MeshReader reader(mDocument, mesh->bindPoses.size(), chosen);
  for (const tinygltf::Primitive& primitive : source.primitives) {
    reader.Add(primitive);
  }
  reader.Fill(*mesh);
  return mesh;
}

std::vector<Ref<Material>> GltfAssets::GetMaterials(int mesh) {
  std::vector<Ref<Material>> materials;
  for (const tinygltf::Primitive& primitive : At(mDocument.Model().meshes, mesh).primitives) {
    materials.push_back(primitive.material < 0 ? &Material::DefaultLit()
                                               : GetMaterial(primitive.material).Get());
  }
  return materials;
}

Ref<Material> GltfAssets::GetMaterial(int index) {
  Ref<Material>& material = mMaterials[index];
  if (material) {
    return material;
  }
  const tinygltf::Material& source = At(mDocument.Model().materials, index);
  material = Create<Material>(mFile.Resolve<Shader>(ShaderNameFor(source)).Get());
  Add(material, source.name);
  const std::vector<std::string>& keywords = material->GetShader().Definition().keywords;
  if (std::ranges::find(keywords, MODEL_KEYWORD) != keywords.end()) {
    ReadModelSurface(source, *material);
  } else {
    ReadPlainSurface(source, *material);
  }
  if (source.doubleSided) {
    material->SetInt("_Cull", static_cast<int>(CullMode::Off));
  }
  ApplyAlphaMode(source, *material);
  return material;
}

void GltfAssets::ReadModelSurface(const tinygltf::Material& source, Material& material) {
  material.EnableKeyword(MODEL_KEYWORD);
  const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
  const std::vector<double>& color = surface.baseColorFactor;
  material.SetVector("_BaseColor", {At(color, 0), At(color, 1), At(color, 2), At(color, 3)});
  SetTexture(material, "_MainTex", surface.baseColorTexture);
  if (IsUnlit(source)) {
    // The extension leaves out everything else that colours or lights a surface.
    return;
  }
  const std::vector<double>& glow = source.emissiveFactor;
  material.SetVector("_EmissionColor", {At(glow, 0), At(glow, 1), At(glow, 2), 1});
  SetTexture(material, "_EmissionMap", source.emissiveTexture);
  if (SetTexture(material, "_OcclusionMap", source.occlusionTexture)) {
    material.SetFloat("_OcclusionStrength", static_cast<float>(source.occlusionTexture.strength));
  }
  if (source.normalTexture.index >= 0) {
    mDocument.WarnUnread("normalTexture (the vertex normals light the surface)");
  }
  if (surface.metallicRoughnessTexture.index >= 0 || surface.metallicFactor > 0 ||
      surface.roughnessFactor < 1) {
    mDocument.WarnUnread("metallic-roughness (surfaces are drawn matte and not metallic)");
  }
}

void GltfAssets::ReadPlainSurface(const tinygltf::Material& source, Material& material) {
  // A shader without the keyword takes display colours, and reads the first coordinate set through
  // _MainTex_ST.
  const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
  const std::vector<double>& color = surface.baseColorFactor;
  const Color display = EncodeSrgb(Color(At(color, 0), At(color, 1), At(color, 2), At(color, 3)));
  material.SetVector("_BaseColor", {display.r, display.g, display.b, display.a});
  bool unread = source.emissiveTexture.index >= 0 || source.occlusionTexture.index >= 0 ||
                std::ranges::any_of(source.emissiveFactor, [](double value) { return value > 0; });
  if (surface.baseColorTexture.index >= 0) {
    material.SetMainTexture(GetTexture(surface.baseColorTexture.index));
    const TextureMapping mapping = MappingOf(surface.baseColorTexture);
    if (mapping.set == 0 && !mapping.HasRotation()) {
      material.SetTextureScale("_MainTex", {mapping.u.x, mapping.v.y});
      material.SetTextureOffset("_MainTex", {mapping.u.z, mapping.v.z});
    } else {
      unread = true;
    }
  }
  if (unread) {
    mDocument.WarnUnread(
        fmt::format("emission, occlusion and moved or second texture coordinates "
                    "under shader \"{}\" (only the base colour is drawn)",
                    ShaderNameFor(source)));
  }
}

template <class Info>
bool GltfAssets::SetTexture(Material& material, std::string_view property, const Info& info) {
  if (info.index < 0) {
    return false;
  }
  material.SetTexture(property, GetTexture(info.index));
  TextureMapping mapping = MappingOf(info);
  if (mapping.set != 0 && mapping.set != 1) {
    mDocument.WarnUnread("texture coordinates beyond TEXCOORD_1 (TEXCOORD_0 is read instead)");
    mapping.set = 0;
  }
  const std::string name(property);
  material.SetVector(name + "_UvU", {mapping.u, static_cast<float>(mapping.set)});
  material.SetVector(name + "_UvV", {mapping.v, 0});
  return true;
}

Ref<Texture> GltfAssets::GetTexture(int index) {
  const tinygltf::Texture& source = At(mDocument.Model().textures, index);
  Ref<Texture>& texture = mTextures[{source.source, source.sampler}];
  if (!texture) {
    const auto [sampling, mipmaps] = SamplingOf(
        source.sampler < 0 ? tinygltf::Sampler() : At(mDocument.Model().samplers, source.sampler));
    texture = Create<Texture2D>(DecodeImage(mDocument.ReadImage(source.source)), mipmaps);
    texture->SetSampling(sampling);
    Add(texture, mDocument.Model().images[source.source].name);
  }
  return texture;
}

void GltfAssets::Add(Asset* asset, std::string_view name) {
  mFile.Add(asset);
  if (!name.empty()) {
    asset->SetName(name);
  }
}

}  // namespace gannet
