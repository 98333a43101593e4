#pragma once

#include <map>

#include "platform/render/materials/Material.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/models/GltfDocument.h"

namespace tinygltf {
struct Material;
}

namespace gannet {

// Makes the meshes, materials and textures of a glTF document, each once and only when asked for,
// and adds them to the file. It borrows both.
class GltfAssets {
public:
  static constexpr int NO_SKIN = -1;
  static constexpr uint32_t NO_JOINT = UINT32_MAX;

  struct NodeMesh {
    Ref<Mesh> mesh;
    // For each bind pose of a skinned mesh, the joint of the skin whose node is its bone. Joints
    // that no vertex leans on have none. NO_JOINT stays in its bind pose.
    std::vector<uint32_t> joints;
  };

  GltfAssets(const GltfDocument& document, AssetFile& file) : mDocument(document), mFile(file) {}

  // One sub-mesh, and one material, for each primitive that is drawn. Morph targets take the
  // weights given, or else the mesh's own.
  const NodeMesh& GetMesh(int mesh, int skin, std::span<const double> weights);
  std::vector<Ref<Material>> GetMaterials(int mesh);

private:
  Ref<Material> GetMaterial(int index);
  // For a shader that has the keyword of model materials, and for one that does not.
  void ReadModelSurface(const tinygltf::Material& source, Material& material);
  void ReadPlainSurface(const tinygltf::Material& source, Material& material);
  // Sets the texture and where it is read, if the material has one there.
  template <class Info>
  bool SetTexture(Material& material, std::string_view property, const Info& info);
  Ref<Texture> GetTexture(int index);
  void Add(Asset* asset, std::string_view name);

  const GltfDocument& mDocument;
  AssetFile& mFile;
  std::map<std::tuple<int, int, std::vector<double>>, NodeMesh> mMeshes;
  std::map<int, Ref<Material>> mMaterials;
  std::map<std::pair<int, int>, Ref<Texture>> mTextures;  // by image and sampler
};

}  // namespace gannet
