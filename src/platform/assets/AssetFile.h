#pragma once

#include <optional>

#include "platform/scene/Template.h"
#include "platform/types/Converter.h"

namespace gannet {

// One content file as its decoder sees it. It lives for the length of the decoder's call.
class AssetFile {
public:
  // Gives the bytes of a file of the same bundle.
  using Reader = std::function<std::optional<std::string>(const std::string& path)>;

  struct NamedAsset {
    std::string name;
    Ref<Object> asset;
  };

  static constexpr std::string_view SETTINGS_SUFFIX = ".meta";

  AssetFile(std::string path, std::string name, Reader read, AssetResolver resolve);

  // Inside the bundle, and the file's name without its folder and suffix.
  const std::string& Path() const { return mPath; }
  const std::string& Name() const { return mName; }

  const std::string& Bytes() const;
  Value Json() const;

  // The JSON of the file "<this file>.meta" beside it, or nil.
  Value Settings() const;

  // A file by its path from this one's folder. Raises when there is none.
  std::string ReadSibling(std::string_view relative) const;

  // Another asset by resource name; the packer makes its bundle a dependency of this one. It is
  // null when that bundle is not open, and raises while packing when there is no such asset.
  template <class T>
  Ref<T> Resolve(std::string_view name) const {
    return mResolve(name, TypeOf<T>()).template As<T>();
  }
  const AssetResolver& Resolver() const { return mResolve; }

  // Names the asset, after the file unless told otherwise, and hands it to the bundle. Assets of
  // different classes may share a name; a load without a type gives the one added first.
  void Add(Object* asset, std::string_view name = {});
  const std::vector<NamedAsset>& Assets() const { return mAssets; }

private:
  std::string mPath;
  std::string mName;
  Reader mRead;
  AssetResolver mResolve;
  mutable std::optional<std::string> mBytes;
  std::vector<NamedAsset> mAssets;
};

// False for no asset. A null type takes any other.
bool IsOfType(const Object* asset, const Type* type);

}  // namespace gannet
