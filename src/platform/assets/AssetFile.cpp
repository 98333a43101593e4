/*
 * Gives a decoder the bytes, JSON, settings and neighbours of its file through one reader, and
 * gathers the assets that it adds. The file's own bytes are read on first use and kept, while
 * settings and siblings are read anew at each call. A file that is absent raises, except for the
 * settings, which are then nil.
 */
#include "platform/assets/AssetFile.h"

#include <filesystem>

#include "platform/base/Utf.h"
#include "platform/io/Json.h"

namespace gannet {

AssetFile::AssetFile(std::string path, std::string name, Reader read, AssetResolver resolve)
    : mPath(std::move(path)),
      mName(std::move(name)),
      mRead(std::move(read)),
      mResolve(std::move(resolve)) {}

const std::string& AssetFile::Bytes() const {
  if (!mBytes) {
    mBytes = mRead(mPath);
  }
  if (!mBytes) {
    throw IOException("there is no file \"{}\"", mPath);
  }
  return *mBytes;
}

Value AssetFile::Json() const {
  return ParseJson(DecodeTextFile(Bytes()));
}

Value AssetFile::Settings() const {
  const std::optional<std::string> text = mRead(mPath + std::string(SETTINGS_SUFFIX));
  try {
    return text ? ParseJson(DecodeTextFile(*text)) : Value();
  } catch (const FormatException& error) {
    // Names the settings file, because a plain JSON error would seem to be about the main file.
    throw FormatException("in its \"{}\" file: {}", SETTINGS_SUFFIX, error.what());
  }
}

std::string AssetFile::ReadSibling(std::string_view relative) const {
  const std::string path =
      (std::filesystem::path(mPath).parent_path() / relative).lexically_normal().string();
  std::optional<std::string> bytes = mRead(path);
  if (!bytes) {
    throw IOException("there is no file \"{}\" in the same bundle", relative);
  }
  return std::move(*bytes);
}

void AssetFile::Add(Object* asset, std::string_view name) {
  const std::string chosen(name.empty() ? mName : name);
  Require(asset).SetName(chosen);
  mAssets.push_back({chosen, asset});
}

bool IsOfType(const Object* asset, const Type* type) {
  return asset != nullptr &&
         (type == nullptr || (type->isInstance != nullptr && type->isInstance(*asset)));
}

}  // namespace gannet
