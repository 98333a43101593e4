#pragma once

#include "platform/assets/AssetFile.h"
#include "platform/base/OrderedMap.h"
#include "platform/io/ZipReader.h"

namespace gannet {

// The zip file behind a bundle or the built-in resources: its index, and the assets that have been
// decoded from it. Whoever opened it shares it with the loads that are under way.
class AssetArchive : public std::enable_shared_from_this<AssetArchive> {
public:
  // One line of the index: a name to load by, and the asset that it stands for.
  struct Listing {
    std::string name;
    std::string path;
    std::string assetName;
    std::string className;
  };

  static constexpr const char* INDEX_PATH = ".index";
  static std::string WriteIndex(const std::vector<Listing>& listings);

  // Both check every entry's CRC, and raise for anything but a whole archive with its index.
  static std::shared_ptr<AssetArchive> FromFile(const std::string& path);
  static std::shared_ptr<AssetArchive> FromBytes(std::string bytes);

  // From the archive opened last that has such an asset.
  static Ref<Object> LoadFromAny(std::string_view name, const Type& type);

  // Frees the assets to which nothing but an archive refers.
  static void SweepUnused();

  explicit AssetArchive(ZipReader zip);
  ~AssetArchive();

  bool Contains(std::string_view name) const { return mIndex.contains(name); }

  // A file that cannot be decoded is logged and has no assets. A null type takes any asset.
  Ref<Object> Load(std::string_view name, const Type* type);
  std::vector<Ref<Object>> LoadAll(const Type* type);

  // The files that have assets, in the order of the index.
  std::vector<std::string> Paths() const;

  // Others no longer find their assets here.
  void Close(bool destroyAssets);

private:
  struct File {
    std::vector<AssetFile::NamedAsset> assets;
    bool isDecoding = false;
  };

  void ReadIndex();
  Ref<Object> Load(const Listing& listing, const Type* type);
  void Decode(const std::string& path, File& file);
  void Keep(const std::vector<AssetFile::NamedAsset>& fresh, File& file);
  Ref<Object> Resolve(std::string_view name, const Type& type, std::string_view folder);
  std::vector<Ref<Object>*> Holdings();

  ZipReader mZip;
  StringMap<std::vector<Listing>> mIndex;
  OrderedMap<std::string, File> mFiles;

  // Second copies, made when a file was decoded again for the sake of another of its assets.
  std::vector<Ref<Object>> mSpares;
};

}  // namespace gannet
