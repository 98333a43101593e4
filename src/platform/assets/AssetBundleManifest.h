#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/types/Value.h"

namespace gannet {

// The dependency manifest that the packer writes: what each bundle file needs, and its hash.
// Unknown files need nothing and have an empty hash.
class AssetBundleManifest : public Asset {
public:
  struct Entry {
    std::string hash;
    std::vector<std::string> dependencies;
  };
  using Entries = OrderedMap<std::string, Entry>;

  // Its resource name and its file's suffix inside a manifest bundle.
  static constexpr std::string_view NAME = "AssetBundleManifest";
  static constexpr std::string_view SUFFIX = ".manifest";

  explicit AssetBundleManifest(Entries entries = {}) : mEntries(std::move(entries)) {}

  static Entries Parse(const Value& json);
  static std::string Write(const Entries& entries);

  std::vector<std::string> GetDirectDependencies(std::string_view fileName) const;

  // Depth first, each once, and never the file itself.
  std::vector<std::string> GetAllDependencies(std::string_view fileName) const;

  std::string GetAssetBundleHash(std::string_view fileName) const;

  // "ui/main.ab" with the hash "0f" is "ui/main_0f.ab". An empty hash changes nothing.
  static std::string HashedName(std::string_view fileName, std::string_view hash);

private:
  Entries mEntries;
};

}  // namespace gannet
