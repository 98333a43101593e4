#pragma once

#include <map>
#include <set>

#include "platform/assets/AssetArchive.h"

namespace gannet {

// One bundle on its way from the content folder to its bytes.
struct BundlePlan {
  struct File {
    // The file that it comes from, for messages.
    std::string origin;

    // Only for a file that the packer made up; any other is read from its origin.
    std::optional<std::string> bytes;

    std::string Read() const;
  };

  // Raises when the path is taken.
  void Add(const std::string& path, File file);

  // Adds and lists a made-up file whose one asset is known without decoding it.
  void AddListed(const std::string& path, File file, const Type& type);

  std::string Build() const;

  std::string fileName;
  bool isRemote = false;

  // By their path inside the bundle.
  std::map<std::string, File> files;
  std::vector<AssetArchive::Listing> listings;
  std::set<std::string> resourceNames;
  std::set<std::string> dependencies;
};

}  // namespace gannet
