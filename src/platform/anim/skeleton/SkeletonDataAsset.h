#pragma once

#include "platform/anim/skeleton/SkeletonData.h"
#include "platform/render/materials/Material.h"

namespace gannet {

class AssetFile;

// A ".skeleton.json" file: the bones, slots and animations of a 2D skeleton, and its one texture.
class SkeletonDataAsset final : public Asset {
public:
  // Raises for bad content.
  static void Decode(AssetFile& file);

  std::shared_ptr<const SkeletonData> data;
  Ref<Texture> texture;
  float scale = 0.01f;  // world units a pixel; in the UI a pixel is one unit

  // What its skeletons in the world draw with unless they are given another.
  Material& GetMaterial();

private:
  Ref<Material> mMaterial;
};

}  // namespace gannet
