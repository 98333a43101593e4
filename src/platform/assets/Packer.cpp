/*
 * Turns a content plan into the files of a package. Pack builds the whole plan first and only then
 * lets PackageWriter touch the folder. The bundles go through WriteBundle, which writes them and
 * adds each to the shipped or the remote records; WriteBuiltInResources turns those records into
 * lists inside the resources file, so it has to run last.
 */
#include "platform/assets/Packer.h"

#include "platform/assets/AssetBundleManifest.h"
#include "platform/assets/Package.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/packing/ContentPlan.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/io/Digest.h"
#include "platform/io/Json.h"

namespace gannet {
namespace {

constexpr const char* RESOURCE_MANIFEST = "assetsinfo";
constexpr const char* DEPENDENCY_MANIFEST = "android";

// Writes the files of one package and keeps the lists that describe them.
class PackageWriter {
public:
  PackageWriter(ContentPlan& plan, std::string package, std::string remote)
      : mPlan(plan), mPackage(std::move(package)), mRemote(std::move(remote)) {}

  void Write() {
    ClearOldPackage();
    for (const auto& [path, origin] : mPlan.streaming) {
      files::Copy(origin, fmt::format("{}/{}/{}", mPackage, Package::STREAMING_FOLDER, path));
    }
    WriteAssetBundles();
    WriteScriptBundles();
    WriteBuiltInResources();
  }

private:
  std::string ResourcesPath() const {
    return fmt::format("{}/{}", mPackage, Package::RESOURCES_FILE);
  }

  // An empty resources file marks the folder as ours, and as unfinished until it is replaced.
  void ClearOldPackage() const {
    // A missing or empty folder and an earlier package pass; a folder with files but no resources
    // file is refused before anything in it is deleted.
    if (files::IsFolder(mPackage) && !files::IsFile(ResourcesPath()) &&
        !files::ListFiles(mPackage, true).empty()) {
      throw IOException("the folder \"{}\" holds files and is no package", mPackage);
    }
    // Comes before the deletion, so that a run cut short in between still leaves a folder that the
    // check above accepts.
    files::WriteAtomically(ResourcesPath(), "");
    files::DeleteFolder(fmt::format("{}/{}", mPackage, Package::STREAMING_FOLDER));
  }

  void WriteAssetBundles() {
    AssetBundleManifest::Entries entries;
    std::vector<std::string> records;
    for (const auto& [folder, bundle] : mPlan.bundles) {
      entries[bundle.fileName] = WriteBundle(bundle);
      // A bundle "ui" with the resources "Icon" and "Panel" gives "ui,Icon,Panel"; the records are
      // later joined with ";".
      records.push_back(bundle.fileName + "," + Join(bundle.resourceNames, ","));
    }
    // This bundle gets an entry in the manifest but no record in its own list, which is complete
    // by now.
    BundlePlan names{RESOURCE_MANIFEST};
    names.AddListed(names.fileName + ".txt", {{}, Join(records, ";")}, TypeOf<TextAsset>());
    entries[names.fileName] = WriteBundle(names);
    WriteManifest(DEPENDENCY_MANIFEST, entries);
  }

  void WriteScriptBundles() {
    AssetBundleManifest::Entries entries;
    for (const auto& [name, bundle] : mPlan.scripts.Bundles()) {
      entries[name] = WriteBundle(bundle);
    }
    WriteManifest(fmt::format("{0}/{0}", ScriptBundles::FOLDER), entries);
  }

  void WriteManifest(std::string fileName, const AssetBundleManifest::Entries& entries) {
    BundlePlan bundle{std::move(fileName)};
    bundle.AddListed(fmt::format("{}{}", AssetBundleManifest::NAME, AssetBundleManifest::SUFFIX),
                     {{}, AssetBundleManifest::Write(entries)}, TypeOf<AssetBundleManifest>());
    // The returned entry is dropped, since a manifest cannot hold the hash of the bundle that
    // contains it.
    WriteBundle(bundle);
  }

  AssetBundleManifest::Entry WriteBundle(const BundlePlan& bundle) {
    const std::string bytes = bundle.Build();
    const std::string hash = Md5Hex(bytes);
    if (bundle.isRemote) {
      mRemoteRecords.push_back(Value::OfMap({{"path", bundle.fileName}, {"size", bytes.size()}}));
    } else {
      mShippedRecords.push_back(fmt::format("{},{}", bundle.fileName, hash));
    }
    const std::string folder =
        bundle.isRemote ? mRemote : fmt::format("{}/{}", mPackage, Package::BUNDLE_FOLDER);
    // Without a remote folder a remote bundle is not written, but its record and its hash are
    // still kept.
    if (!folder.empty()) {
      files::WriteAtomically(folder + "/" + bundle.fileName, bytes);
      if (mPlan.settings.hashedCopies) {
        files::WriteAtomically(
            folder + "/" + AssetBundleManifest::HashedName(bundle.fileName, hash), bytes);
      }
    }
    return {hash, {bundle.dependencies.begin(), bundle.dependencies.end()}};
  }

  void WriteBuiltInResources() {
    AddList("fileList", Join(mShippedRecords, ";"));
    AddList("downloadFileList", WriteJson(Value::OfList(mRemoteRecords)));
    files::WriteAtomically(ResourcesPath(), mPlan.builtIn.Build());
  }

  // A list that the content brings is left as it is.
  void AddList(const std::string& name, std::string text) {
    if (!mPlan.builtIn.resourceNames.contains(name)) {
      mPlan.builtIn.AddListed(name + ".txt", {{}, std::move(text)}, TypeOf<TextAsset>());
    }
  }

  // Not const, as AddList puts the packer's lists into its built-in bundle.
  ContentPlan& mPlan;
  std::string mPackage;
  std::string mRemote;
  std::vector<std::string> mShippedRecords;
  ValueList mRemoteRecords;
};

}  // namespace

void Packer::Pack(const std::string& content, const std::string& package,
                  const std::string& remote) {
  // An empty folder name would put the files at the root, as "/resources.pack".
  if (package.empty()) {
    throw ArgumentException("the package needs a folder");
  }
  ContentPlan plan(content);
  PackageWriter(plan, package, remote).Write();
}

}  // namespace gannet
