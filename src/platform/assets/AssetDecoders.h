#pragma once

#include "platform/assets/AssetFile.h"

namespace gannet {

// How the files of one suffix become assets.
struct AssetDecoder {
  // Adds the file's assets to it, the same ones in the same order every time. Raises on bad data.
  std::function<void(AssetFile& file)> decode;

  // Only for a file that gives assets under further names, as an atlas does: those names. It is
  // called by the packer before any name can be resolved.
  std::function<std::vector<std::string>(const AssetFile& file)> listNames;

  std::string suffix;
};

// The kinds of content file. Each layer adds its own when it is installed. A ".json" file with a
// "type" needs no decoder: it is read into the stored fields of that class of asset.
class AssetDecoders {
public:
  // `suffix` is in lower case with its dot, as ".png" or ".atlas.json"; the longest match wins.
  static void Add(std::string suffix, decltype(AssetDecoder::decode) decode,
                  decltype(AssetDecoder::listNames) listNames = {});

  // Null when no decoder takes the file.
  static const AssetDecoder* Find(std::string_view path);

  // The resource name that a path gives: "ui/Icons.atlas.json" is "Icons".
  static std::string NameOf(std::string_view path);

  // Runs the file's decoder. When that raises, the assets it had added are destroyed.
  static void Decode(AssetFile& file);

  // A provider answers for assets that ship with the runtime (shaders, simple meshes) when content
  // has none of the name. It gives null for a name or a type that is not its own.
  static void AddProvider(AssetResolver provider);
  static Ref<Object> Provide(std::string_view name, const Type& type);
};

}  // namespace gannet
