#pragma once

#include "platform/types/Converter.h"

namespace gannet {

class AssetArchive;

// The built-in resources: the assets of the package that are always at hand, named by their path
// under the content's "resources" folder, without the suffix.
class Resources {
public:
  // Null when there is none. A null type takes any asset.
  static Ref<Object> Load(std::string_view path, const Type* type = nullptr);

  template <class T>
  static Ref<T> Load(std::string_view path) {
    return Load(path, &TypeOf<T>()).template As<T>();
  }

  // Frees one loaded asset, from here or from a bundle; the next load decodes it again.
  static void UnloadAsset(Asset* asset);

  // Frees the assets that nothing refers to any more.
  static void UnloadUnusedAssets();

  // For the package.
  static void SetArchive(std::shared_ptr<AssetArchive> archive);
};

}  // namespace gannet
