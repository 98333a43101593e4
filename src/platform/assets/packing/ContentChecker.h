#pragma once

#include <deque>

#include "platform/assets/packing/BundlePlan.h"

namespace gannet {

// Decodes every content file as the runtime will, and from what it sees fills in each bundle's
// listings, resource names and dependencies. It owns the assets that it decodes.
class ContentChecker {
public:
  ContentChecker(BundlePlan& builtIn, const std::vector<BundlePlan*>& bundles);
  ~ContentChecker();

  // Raises at the first bad file, which the message names.
  void Run();

private:
  struct Source {
    enum class State { New, Decoding, Decoded };

    BundlePlan* bundle;
    std::string path;
    State state = State::New;

    // As its decoder names the assets that can be loaded by name.
    std::vector<std::string> names;
    std::vector<AssetFile::NamedAsset> assets;

    const std::string& Origin() const { return bundle->files.at(path).origin; }
  };

  AssetFile Open(Source& source);
  std::string PublicName(const Source& source, std::string_view assetName) const;
  void Announce(Source& source);
  void Decode(Source& source);
  Ref<Object> Resolve(Source& user, std::string_view name, const Type& type);
  Ref<Object> Search(Source& user, const std::string& name, const Type& type, std::string& problem);
  void List(const Source& source);
  void RefuseUnusedFiles() const;

  BundlePlan& mBuiltIn;
  std::vector<BundlePlan*> mBundles;
  std::deque<Source> mSources;
  StringMap<std::vector<Source*>> mSourcesByName;
  StringMap<const Source*> mListed;
  std::set<const BundlePlan::File*> mReadFiles;
};

}  // namespace gannet
