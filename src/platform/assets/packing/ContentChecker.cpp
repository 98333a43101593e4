/*
 * Decodes the packer's content to prove that it loads, and fills each bundle's listings, resource
 * names and dependencies from the result. Run first announces the names of all sources, then
 * decodes and lists them one by one, and then refuses files that nothing used. Decoding recurses:
 * a decoder that asks for another asset comes through Resolve and Search back to Decode for the
 * file that holds it. The state of a source keeps that recursion from going round in circles. The
 * decoded assets live until the destructor.
 */
#include "platform/assets/packing/ContentChecker.h"

#include <algorithm>
#include "platform/assets/AssetDecoders.h"
#include "platform/base/Files.h"

namespace gannet {
namespace {

// The separators of the resource manifest and of a bundle's index.
constexpr std::string_view RESERVED = ",;\t\n";

// Nested faults pile up their origins, so a message can read "outer file: inner file: fault".
template <class Function>
void Blame(const std::string& origin, Function&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    throw FormatException("{}: {}", origin, error.what());
  }
}

}  // namespace

ContentChecker::ContentChecker(BundlePlan& builtIn, const std::vector<BundlePlan*>& bundles)
    : mBuiltIn(builtIn), mBundles(bundles) {
  // Built-in files come first, so they are also announced and decoded first.
  mBundles.insert(mBundles.begin(), &builtIn);
  for (BundlePlan* bundle : mBundles) {
    for (const auto& [path, file] : bundle->files) {
      if (AssetDecoders::Find(path) != nullptr) {
        // Later passes keep pointers to these elements, so none may be added after the
        // constructor.
        mSources.push_back({bundle, path});
      }
    }
  }
}

ContentChecker::~ContentChecker() {
  for (const Source& source : mSources) {
    for (const AssetFile::NamedAsset& named : source.assets) {
      DestroyImmediate(named.asset);
    }
  }
}

void ContentChecker::Run() {
  // Every name has to be known before the first decode, since a file may use one that comes later.
  for (Source& source : mSources) {
    Blame(source.Origin(), [&] { Announce(source); });
  }
  for (Source& source : mSources) {
    // Stands outside Blame because it adds the origin itself; it does nothing for a file that
    // another has already pulled in.
    Decode(source);
    Blame(source.Origin(), [&] { List(source); });
  }
  RefuseUnusedFiles();

  // A load without a type takes the first listing of its name, and means the template if any.
  for (BundlePlan* bundle : mBundles) {
    std::ranges::stable_partition(bundle->listings, [](const AssetArchive::Listing& listing) {
      return listing.className == TypeOf<GameObject>().name;
    });
  }
}

AssetFile ContentChecker::Open(Source& source) {
  const auto read = [this, &source](const std::string& path) -> std::optional<std::string> {
    const BundlePlan::File* file = Find(source.bundle->files, path);
    if (file == nullptr) {
      return std::nullopt;
    }
    // RefuseUnusedFiles counts a file without a decoder as used only when it is noted here.
    mReadFiles.insert(file);
    return file->Read();
  };
  const auto resolve = [this, &source](std::string_view name, const Type& type) {
    return Resolve(source, name, type);
  };
  return {source.path, AssetDecoders::NameOf(source.path), read, resolve};
}

std::string ContentChecker::PublicName(const Source& source, std::string_view assetName) const {
  const std::string_view folder = files::Parent(source.path);
  // "ui/Icon.png" is "ui/Icon" as a built-in resource and "Icon" in a bundle.
  return source.bundle == &mBuiltIn && !folder.empty() ? fmt::format("{}/{}", folder, assetName)
                                                       : std::string(assetName);
}

void ContentChecker::Announce(Source& source) {
  const AssetFile file = Open(source);
  if (const auto& listNames = AssetDecoders::Find(source.path)->listNames) {
    source.names = listNames(file);
  }
  // The file's own name goes last, where List looks for it with back().
  source.names.push_back(file.Name());
  for (const std::string& name : source.names) {
    if (name.empty() || (name + source.path).find_first_of(RESERVED) != std::string::npos) {
      throw FormatException("a name or a path cannot be empty or hold \",\" or \";\": \"{}\"",
                            name);
    }
    mSourcesByName[PublicName(source, name)].push_back(&source);
  }
}

void ContentChecker::Decode(Source& source) {
  if (source.state != Source::State::New) {
    return;
  }
  source.state = Source::State::Decoding;
  AssetFile file = Open(source);
  try {
    Blame(source.Origin(), [&file] { AssetDecoders::Decode(file); });
  } catch (...) {
    // Lets Run try the file again in its own turn.
    source.state = Source::State::New;
    throw;
  }
  source.assets = file.Assets();
  source.state = Source::State::Decoded;
}

Ref<Object> ContentChecker::Resolve(Source& user, std::string_view name, const Type& type) {
  std::string problem = fmt::format("there is no {} \"{}\"", type.ShortName(), name);
  Ref<Object> asset = Search(user, PublicName(user, name), type, problem);
  // A built-in "ui/Panel.json" that asks for "Icon" gets "ui/Icon" before "Icon"; in a bundle both
  // are the same and one search is enough.
  if (!asset && PublicName(user, name) != name) {
    asset = Search(user, std::string(name), type, problem);
  }
  asset = asset ? asset : AssetDecoders::Provide(name, type);
  if (!asset) {
    throw FormatException("{}", problem);
  }
  return asset;
}

// Several files may share the name, and only decoding tells their classes. One that fails here may
// merely need the file that is asking, so the search goes on; a real fault shows in its own turn.
Ref<Object> ContentChecker::Search(Source& user, const std::string& name, const Type& type,
                                   std::string& problem) {
  const std::vector<Source*>* sources = Find(mSourcesByName, name);
  for (Source* source : sources != nullptr ? *sources : std::vector<Source*>()) {
    if (user.bundle == &mBuiltIn && source->bundle != &mBuiltIn) {
      problem = fmt::format("a built-in resource cannot use \"{}\", which is in a bundle", name);
      continue;
    }
    // Such a file has no assets yet and Decode returns at once, so the loop passes on and this
    // text stays as the reason unless a later file gives another.
    if (source->state == Source::State::Decoding && source != &user) {
      problem = fmt::format("\"{}\" and this file need each other", name);
    }
    try {
      Decode(*source);
    } catch (const Exception& error) {
      problem = error.what();
    }
    for (const auto& [assetName, asset] : source->assets) {
      if (PublicName(*source, assetName) == name && IsOfType(asset, &type)) {
        // Built-in resources are at hand without any bundle being open, so they are no dependency.
        if (source->bundle != user.bundle && source->bundle != &mBuiltIn) {
          user.bundle->dependencies.insert(source->bundle->fileName);
        }
        return asset;
      }
    }
  }
  return nullptr;
}

void ContentChecker::List(const Source& source) {
  BundlePlan& bundle = *source.bundle;
  const bool isBuiltIn = &bundle == &mBuiltIn;
  for (const auto& [assetName, asset] : source.assets) {
    if (std::ranges::count(source.names, assetName) == 0) {
      continue;
    }
    const std::string name = PublicName(source, assetName);
    const std::string& className = asset->GetClass().name;
    // Keeps the first source of each name and class, and below of each name alone. A texture and a
    // template "Hero" may share bundle "a", but two templates "Hero" from different files may not,
    // nor may "Hero" be in both "a" and "b". The flag in the key lets a built-in resource and a
    // bundled one share a name.
    const Source* twin =
        mListed.try_emplace(fmt::format("{}\t{}\t{}", isBuiltIn, name, className), &source)
            .first->second;
    const Source* namesake =
        mListed.try_emplace(fmt::format("{}\t{}", isBuiltIn, name), &source).first->second;
    if (twin != &source || namesake->bundle != &bundle) {
      throw FormatException("the resource name \"{}\" is also that of {}", name,
                            (twin != &source ? twin : namesake)->Origin());
    }
    bundle.resourceNames.insert(name);
    bundle.listings.push_back({name, source.path, assetName, className});
    // "ui/Hero.png" is also listed as "Hero.png".
    if (!isBuiltIn && assetName == source.names.back()) {
      bundle.listings.push_back(
          {std::string(files::Name(source.path)), source.path, assetName, className});
    }
  }
}

void ContentChecker::RefuseUnusedFiles() const {
  for (const BundlePlan* bundle : mBundles) {
    for (const auto& [path, file] : bundle->files) {
      // A settings file, say, passes only when a decoder has read it, so this check must follow
      // the decoding.
      if (AssetDecoders::Find(path) == nullptr && !mReadFiles.contains(&file)) {
        throw FormatException(
            "{}: no asset uses this file, and its kind is not known; raw data "
            "takes the suffix \".bytes\"",
            file.origin);
      }
    }
  }
}

}  // namespace gannet
