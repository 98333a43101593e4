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
    ReadAttribute("COLOR_0", VertexChannels::COLOR, vertices, [](Vertex& vertex, Vector4 value) {
      vertex.color = ToColor32({value.r, value.g, value.b, value.a});
    });
    ReadAttribute("TEXCOORD_0", VertexChannels::UV0, vertices, [](Vertex& vertex, Vector4 value) {
      vertex.uv0 = {value.x, 1 - value.y, 0, 0};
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

std::string ShaderNameFor(const tinygltf::Material& source) {
  if (source.extras.Has("shader")) {
    return source.extras.Get("shader").Get<std::string>();
  }
  if (!source.extensions.contains("KHR_materials_unlit")) {
    return "Lit";
  }
  return source.alphaMode == "BLEND" ? "Unlit/Transparent" : "Unlit/Texture";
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
  const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
  const std::vector<double>& color = surface.baseColorFactor;
  material->SetVector("_BaseColor", {At(color, 0), At(color, 1), At(color, 2), At(color, 3)});
  if (surface.baseColorTexture.index >= 0) {
    material->SetMainTexture(GetTexture(surface.baseColorTexture.index));
  }
  if (source.doubleSided) {
    material->SetInt("_Cull", static_cast<int>(CullMode::Off));
  }
  ApplyAlphaMode(source, *material);
  return material;
}

Ref<Texture> GltfAssets::GetTexture(int index) {
  const int image = At(mDocument.Model().textures, index).source;
  Ref<Texture>& texture = mTextures[image];
  if (!texture) {
    texture = Create<Texture2D>(DecodeImage(mDocument.ReadImage(image)), true);
    texture->wrapMode = TextureWrapMode::Repeat;
    Add(texture, mDocument.Model().images[image].name);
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
