/*
 * Opens a zip bundle and decodes its files into assets when they are first asked for. The
 * constructor checks the zip and turns its index into two tables: names to listings, and paths to
 * decoded assets. Loading can re-enter itself: Load calls Decode, the decoder may ask Resolve for
 * other assets, and Resolve calls Load again, here and then in the other open archives. A flag on
 * each file ends the cycles. All open archives stand in one shared list, which name searches and
 * the sweep walk.
 */
#include "platform/assets/AssetArchive.h"

#include <algorithm>
#include "platform/assets/AssetDecoders.h"
#include "platform/base/Console.h"
#include "platform/base/Files.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"

namespace gannet {
namespace {

// A smaller file is held in memory, so that thousands of open bundles need few file descriptors.
constexpr int64_t STREAMED_FROM_SIZE = 256 * 1024;

// In the order of opening, the newest last. The pointers do not own: the constructor adds an
// archive, and Close or the destructor removes it. An archive must belong to a shared_ptr, as
// those from FromFile and FromBytes do, because users of this list call shared_from_this.
std::vector<AssetArchive*>& OpenArchives() {
  return Immortal<std::vector<AssetArchive*>>();
}

// Spares decoding a file whose listing already rules the type out. A class name that the registry
// does not know rules out nothing; the decoded asset is then checked itself.
bool MayBeOfType(const AssetArchive::Listing& listing, const Type* type) {
  const Type* listed = type != nullptr ? Type::Find(listing.className) : nullptr;
  return listed == nullptr || listed->IsA(*type);
}

}  // namespace

// ReadIndex splits at the same tabs and line ends, so no field may contain either.
std::string AssetArchive::WriteIndex(const std::vector<Listing>& listings) {
  std::string text;
  for (const Listing& listing : listings) {
    text += fmt::format("{}\t{}\t{}\t{}\n", listing.name, listing.path, listing.assetName,
                        listing.className);
  }
  return text;
}

std::shared_ptr<AssetArchive> AssetArchive::FromFile(const std::string& path) {
  if (!files::IsFile(path)) {
    throw IOException("there is no file \"{}\"", path);
  }
  // A file of 262,143 bytes is read whole, one of 262,144 is not.
  if (files::Size(path) < STREAMED_FROM_SIZE) {
    return FromBytes(files::Read(path));
  }
  return std::make_shared<AssetArchive>(ZipReader::FromFile(path));
}

std::shared_ptr<AssetArchive> AssetArchive::FromBytes(std::string bytes) {
  return std::make_shared<AssetArchive>(ZipReader::FromBytes(std::move(bytes)));
}

Ref<Object> AssetArchive::LoadFromAny(std::string_view name, const Type& type) {
  // Shared copies are collected before anything is loaded, since a load runs decoders and the list
  // of open archives could change under the loop. Inserting at the front turns the order round:
  // with A opened before B, B is tried first, and A only if B gives nothing of this type.
  std::vector<std::shared_ptr<AssetArchive>> holders;
  for (AssetArchive* archive : OpenArchives()) {
    if (archive->Contains(name)) {
      holders.insert(holders.begin(), archive->shared_from_this());
    }
  }
  for (const std::shared_ptr<AssetArchive>& archive : holders) {
    if (Ref<Object> asset = archive->Load(name, &type)) {
      return asset;
    }
  }
  return nullptr;
}

void AssetArchive::SweepUnused() {
  // The archives let go for the length of the sweep. A swept asset's memory outlasts the frame.
  std::vector<std::pair<Ref<Object>*, Object*>> loosened;
  std::vector<std::shared_ptr<AssetArchive>> archives;
  // `loosened` points right into the archives' own tables. Nothing may add to these until the
  // references are put back, and `archives` keeps their owners alive for as long.
  for (AssetArchive* archive : OpenArchives()) {
    archives.push_back(archive->shared_from_this());
    for (Ref<Object>* holding : archive->Holdings()) {
      loosened.emplace_back(holding, holding->Get());
      *holding = nullptr;
    }
  }
  Object::DestroyUnusedAssets();
  // The reference to a swept asset comes back too, but tests as null, which is how Load and
  // LoadAll notice that the file must be decoded again.
  for (const auto& [holding, asset] : loosened) {
    *holding = asset;
  }
  // Only spares are removed. The entries of a file keep their places even when gone, because Keep
  // matches them by position.
  for (const std::shared_ptr<AssetArchive>& archive : archives) {
    std::erase_if(archive->mSpares, [](const Ref<Object>& spare) { return !spare; });
  }
}

AssetArchive::AssetArchive(ZipReader zip) : mZip(std::move(zip)) {
  mZip.Verify();
  ReadIndex();
  // This comes last because a constructor that throws gets no destructor call: added earlier, a
  // damaged archive would leave a dangling pointer in the list.
  OpenArchives().push_back(this);
}

AssetArchive::~AssetArchive() {
  // After Close this finds nothing to remove.
  std::erase(OpenArchives(), this);
}

void AssetArchive::ReadIndex() {
  const ZipEntry* index = mZip.Find(INDEX_PATH);
  if (index == nullptr) {
    throw FormatException("the archive is no bundle: it has no index");
  }
  const std::string text = mZip.ReadEntry(index->index);
  for (const std::string_view line : Split(text, "\n", SplitOptions::SkipEmpty)) {
    const std::vector<std::string_view> fields = Split(line, "\t");
    // One bad line rejects the whole bundle. Later code can therefore count on every listed path
    // being in the zip.
    if (fields.size() != 4 || mZip.Find(std::string(fields[1])) == nullptr) {
      throw FormatException("the index of the bundle is damaged");
    }
    const Listing listing{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
                          std::string(fields[3])};
    // Several lines may share a path, such as a texture and its sprite; the file is entered once,
    // at the place of its first line. A name may likewise have several listings, which Load tries
    // in this order.
    mFiles.try_emplace(listing.path);
    mIndex[listing.name].push_back(listing);
  }
}

Ref<Object> AssetArchive::Load(std::string_view name, const Type* type) {
  // Decoding can run code that drops the last other reference to this archive, so the load holds
  // one itself.
  const std::shared_ptr<AssetArchive> self = shared_from_this();
  if (const std::vector<Listing>* listings = Find(mIndex, name)) {
    for (const Listing& listing : *listings) {
      if (Ref<Object> asset = MayBeOfType(listing, type) ? Load(listing, type) : nullptr) {
        return asset;
      }
    }
  }
  return nullptr;
}

Ref<Object> AssetArchive::Load(const Listing& listing, const Type* type) {
  // ReadIndex has entered every path, so this never inserts, and references held by loads further
  // up the stack stay valid.
  File& file = mFiles[listing.path];
  const auto find = [&]() -> Ref<Object> {
    for (const auto& [name, asset] : file.assets) {
      // By class too, or a sprite would answer for the texture of its name once that is freed.
      if (name == listing.assetName && IsOfType(asset, type) &&
          asset->GetClass().name == listing.className) {
        return asset;
      }
    }
    return nullptr;
  };
  if (Ref<Object> asset = find()) {
    return asset;
  }
  // If this file is already being decoded further up the stack, Decode returns at once and the
  // second search finds nothing either. A cycle of references thus ends with null from this
  // archive.
  Decode(listing.path, file);
  return find();
}

std::vector<Ref<Object>> AssetArchive::LoadAll(const Type* type) {
  const std::shared_ptr<AssetArchive> self = shared_from_this();
  std::vector<Ref<Object>> found;
  for (auto& [path, file] : mFiles) {
    const auto isGone = [](const AssetFile::NamedAsset& named) { return !named.asset; };
    // No assets means not decoded yet, or failed before, and is tried again. One swept asset is
    // enough to decode the whole file anew.
    if (file.assets.empty() || std::ranges::any_of(file.assets, isGone)) {
      Decode(path, file);
    }
    for (const AssetFile::NamedAsset& named : file.assets) {
      if (IsOfType(named.asset, type)) {
        found.push_back(named.asset);
      }
    }
  }
  return found;
}

std::vector<std::string> AssetArchive::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, file] : mFiles) {
    paths.push_back(path);
  }
  return paths;
}

void AssetArchive::Decode(const std::string& path, File& file) {
  if (file.isDecoding) {
    return;
  }
  // The flag is reset on every way out, also by an exception.
  const ScopedValue decoding(file.isDecoding, true);
  const auto read = [this](const std::string& wanted) -> std::optional<std::string> {
    const ZipEntry* entry = mZip.Find(wanted);
    return entry != nullptr ? std::optional(mZip.ReadEntry(entry->index)) : std::nullopt;
  };
  const auto resolve = [this, &path](std::string_view name, const Type& type) {
    return Resolve(name, type, files::Parent(path));
  };
  AssetFile source(path, AssetDecoders::NameOf(path), read, resolve);
  try {
    AssetDecoders::Decode(source);
    // Reached only when the decoder has finished, so a failure leaves the earlier assets as they
    // were.
    Keep(source.Assets(), file);
  } catch (const std::exception& error) {
    Console::LogError(fmt::format("cannot load \"{}\": {}", path, error.what()));
  }
}

// Puts fresh assets into the empty places only, so that holders of a living asset go on sharing it
// with later loads. It relies on a file giving its assets in the same order each time. With a
// living texture and a swept sprite, the new sprite fills the second place and the new texture
// becomes a spare.
void AssetArchive::Keep(const std::vector<AssetFile::NamedAsset>& fresh, File& file) {
  file.assets.resize(std::max(file.assets.size(), fresh.size()));
  for (size_t i = 0; i < fresh.size(); ++i) {
    if (file.assets[i].asset) {
      mSpares.push_back(fresh[i].asset);
    } else {
      file.assets[i] = fresh[i];
    }
  }
}

// The nearest match wins. For "icon.png" named in "ui/main.prefab" it tries "ui/icon.png", then
// "icon.png" here, then the other open archives, and last what the decoders provide.
Ref<Object> AssetArchive::Resolve(std::string_view name, const Type& type,
                                  std::string_view folder) {
  Ref<Object> asset = Load(fmt::format("{}/{}", folder, name), &type);
  asset = asset ? asset : Load(name, &type);
  asset = asset ? asset : LoadFromAny(name, type);
  return asset ? asset : AssetDecoders::Provide(name, type);
}

// Gives pointers to the references themselves, so that SweepUnused can clear and restore them.
// They hold until a file's assets or the spares change.
std::vector<Ref<Object>*> AssetArchive::Holdings() {
  std::vector<Ref<Object>*> holdings;
  for (auto& [path, file] : mFiles) {
    for (AssetFile::NamedAsset& named : file.assets) {
      holdings.push_back(&named.asset);
    }
  }
  for (Ref<Object>& spare : mSpares) {
    holdings.push_back(&spare);
  }
  return holdings;
}

void AssetArchive::Close(bool destroyAssets) {
  std::erase(OpenArchives(), this);
  if (!destroyAssets) {
    return;
  }
  // Copied first, so that the loop does not depend on the tables staying unchanged while assets
  // are destroyed.
  std::vector<Ref<Object>> assets;
  for (const Ref<Object>* holding : Holdings()) {
    assets.push_back(*holding);
  }
  for (const Ref<Object>& asset : assets) {
    DestroyImmediate(asset);
  }
}

}  // namespace gannet
