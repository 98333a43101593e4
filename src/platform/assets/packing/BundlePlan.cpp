/*
 * Gathers the files and listings of one bundle and turns them into a zip archive that starts with
 * the index. Content files are read when Build asks for them, not when they are added. The map
 * hands files out by path, so their order in the archive does not depend on the order of the Add
 * calls.
 */
#include "platform/assets/packing/BundlePlan.h"

#include <algorithm>
#include "platform/assets/AssetDecoders.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/io/ZipWriter.h"

namespace gannet {
namespace {

// These formats are already compressed, so deflating them would cost time for almost no gain.
ZipWriter::Method MethodFor(std::string_view path) {
  constexpr std::string_view COMPRESSED[] = {".png", ".jpg", ".jpeg", ".ogg", ".mp3", ".mp4"};
  return std::ranges::count(COMPRESSED, ToLower(files::Extension(path))) > 0
             ? ZipWriter::Method::Store
             : ZipWriter::Method::Deflate;
}

}  // namespace

std::string BundlePlan::File::Read() const {
  return bytes ? *bytes : files::Read(origin);
}

void BundlePlan::Add(const std::string& path, File file) {
  // Needed because emplace would silently keep the first file.
  if (const File* other = Find(files, path)) {
    throw FormatException("{}: its name in the bundle, \"{}\", is also that of {}", file.origin,
                          path, other->origin);
  }
  files.emplace(path, std::move(file));
}

void BundlePlan::AddListed(const std::string& path, File file, const Type& type) {
  Add(path, std::move(file));
  const std::string name = AssetDecoders::NameOf(path);
  // An asset in "fileList.txt" can be loaded as "fileList" and as "fileList.txt".
  listings.push_back({name, path, name, type.name});
  listings.push_back({path, path, name, type.name});
}

std::string BundlePlan::Build() const {
  ZipWriter zip;
  zip.Add(AssetArchive::INDEX_PATH, AssetArchive::WriteIndex(listings));
  for (const auto& [path, file] : files) {
    zip.Add(path, file.Read(), MethodFor(path));
  }
  return zip.Finish();
}

}  // namespace gannet
