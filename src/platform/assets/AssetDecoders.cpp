/*
 * Keeps one process-wide list of decoders, chosen by the suffix of a file, and one of providers,
 * asked in turn for assets by name. NameOf and Decode both rest on Find, so a file's resource name
 * is cut at the same suffix that picks its decoder. A path looked up before its decoder is added
 * counts as a file of no known kind.
 */
#include "platform/assets/AssetDecoders.h"

#include <deque>

#include "platform/base/Files.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"

namespace gannet {
namespace {

struct Kinds {
  // Find hands out pointers to these elements, and push_back on a deque leaves them valid.
  std::deque<AssetDecoder> decoders;
  std::vector<AssetResolver> providers;
};

}  // namespace

void AssetDecoders::Add(std::string suffix, decltype(AssetDecoder::decode) decode,
                        decltype(AssetDecoder::listNames) listNames) {
  Immortal<Kinds>().decoders.push_back(
      {std::move(decode), std::move(listNames), std::move(suffix)});
}

const AssetDecoder* AssetDecoders::Find(std::string_view path) {
  const std::string name = ToLower(files::Name(path));
  const AssetDecoder* best = nullptr;
  for (const AssetDecoder& decoder : Immortal<Kinds>().decoders) {
    // For "Icons.atlas.json" both ".json" (5) and ".atlas.json" (11) match and the longer is kept;
    // of equal suffixes the one added last wins.
    if (name.ends_with(decoder.suffix) &&
        (best == nullptr || decoder.suffix.size() >= best->suffix.size())) {
      best = &decoder;
    }
  }
  return best;
}

std::string AssetDecoders::NameOf(std::string_view path) {
  const std::string_view name = files::Name(path);
  const AssetDecoder* decoder = Find(path);
  return std::string(name.substr(0, name.size() - (decoder ? decoder->suffix.size() : 0)));
}

void AssetDecoders::Decode(AssetFile& file) {
  CheckStackDepth();
  const AssetDecoder* decoder = Find(file.Path());
  if (decoder == nullptr) {
    throw FormatException("this kind of file is not known");
  }
  try {
    decoder->decode(file);
  } catch (...) {
    for (const AssetFile::NamedAsset& named : file.Assets()) {
      DestroyImmediate(named.asset);
    }
    throw;
  }
}

void AssetDecoders::AddProvider(AssetResolver provider) {
  Immortal<Kinds>().providers.push_back(std::move(provider));
}

Ref<Object> AssetDecoders::Provide(std::string_view name, const Type& type) {
  for (const AssetResolver& provider : Immortal<Kinds>().providers) {
    if (Ref<Object> asset = provider(name, type)) {
      return asset;
    }
  }
  return nullptr;
}

}  // namespace gannet
