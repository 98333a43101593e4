/*
 * Decodes a skeleton file into an asset and makes the material that its skeletons share. Without a
 * "scale", 100 pixels make one world unit.
 */
#include "platform/anim/skeleton/SkeletonDataAsset.h"

#include "platform/anim/skeleton/SkeletonReader.h"
#include "platform/assets/AssetFile.h"

namespace gannet {

void SkeletonDataAsset::Decode(AssetFile& file) {
  const Value json = file.Json();
  const Ref<SkeletonDataAsset> asset = Create<SkeletonDataAsset>();
  file.Add(asset);
  asset->data = std::make_shared<SkeletonData>(ReadSkeleton(json));
  if (!json["texture"].IsNil()) {
    asset->texture = file.Resolve<Texture>(json["texture"].AsText());
  }
  if (!json["scale"].IsNil()) {
    asset->scale = json["scale"].AsFloat();
  }
}

Material& SkeletonDataAsset::GetMaterial() {
  // Made on the first request and then kept, so later callers get the same material, with the
  // texture of that moment.
  if (!mMaterial) {
    mMaterial = Create<Material>(&Material::DefaultSprite().GetShader());
    mMaterial->SetName(GetName());
    mMaterial->SetMainTexture(texture);
  }
  return *mMaterial;
}

}  // namespace gannet
