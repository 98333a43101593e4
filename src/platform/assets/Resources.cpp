/*
 * Serves the built-in resources from one archive held for the whole process, which SetArchive
 * replaces.
 */
#include "platform/assets/Resources.h"

#include "platform/assets/AssetArchive.h"
#include "platform/assets/AssetDecoders.h"
#include "platform/base/Scope.h"

namespace gannet {
namespace {

struct BuiltIn {
  std::shared_ptr<AssetArchive> archive;
};

}  // namespace

Ref<Object> Resources::Load(std::string_view path, const Type* type) {
  const std::shared_ptr<AssetArchive>& archive = Immortal<BuiltIn>().archive;
  const Ref<Object> asset = archive ? archive->Load(path, type) : nullptr;
  // The archive goes first, so content can replace a provider's asset of the same name. A load
  // without a type ends with the archive, since providers need one.
  return asset || type == nullptr ? asset : AssetDecoders::Provide(path, *type);
}

void Resources::UnloadAsset(Asset* asset) {
  DestroyImmediate(asset);
}

void Resources::UnloadUnusedAssets() {
  AssetArchive::SweepUnused();
}

void Resources::SetArchive(std::shared_ptr<AssetArchive> archive) {
  Immortal<BuiltIn>().archive = std::move(archive);
}

}  // namespace gannet
