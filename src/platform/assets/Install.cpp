/*
 * Ties file suffixes to decoders and hands the scene manager its source of scenes. Each decoder
 * builds its asset from the file's bytes or JSON and adds it to the file. Plain ".json" files are
 * sorted by content: first by a "type", then by the look of a template, and what is left becomes
 * text.
 */
#include "platform/assets/AssetBundleManifest.h"
#include "platform/assets/AssetDecoders.h"
#include "platform/assets/Package.h"
#include "platform/assets/SceneAsset.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Types.h"

namespace gannet {
namespace {

void DecodeText(AssetFile& file) {
  file.Add(Create<TextAsset>(file.Bytes()));
}

// Without components or children, a map passes only if it has no key outside KEYS: one with "name"
// and "layer" is a template, one with "name" and "speed" is not, and an empty map is one.
bool IsTemplate(const Value& json) {
  constexpr std::string_view KEYS[] = {"name", "tag", "layer", "active"};
  const auto isTemplateKey = [&KEYS](const auto& entry) {
    return std::ranges::count(KEYS, entry.first.AsText()) > 0;
  };
  return !json["components"].IsNil() || !json["children"].IsNil() ||
         std::ranges::all_of(json.AsMap(), isTemplateKey);
}

void DecodeJson(AssetFile& file) {
  const Value json = file.Json();
  if (json.IsMap() && !json["type"].IsNil()) {
    file.Add(ReadStoredValue(json, TypeOf<Asset>(), file.Resolver()).GetObject());
  } else if (json.IsMap() && IsTemplate(json)) {
    file.Add(ReadTemplate(json, file.Resolver()));
  } else {
    DecodeText(file);
  }
}

void DecodeScene(AssetFile& file) {
  file.Add(Create<SceneAsset>(ReadTemplate(file.Json(), file.Resolver())));
}

void DecodeManifest(AssetFile& file) {
  file.Add(Create<AssetBundleManifest>(AssetBundleManifest::Parse(file.Json())));
}

}  // namespace

void InstallAssets() {
  for (const char* suffix : {".txt", ".bytes", ".xml", ".csv", ".lua", ".pb"}) {
    AssetDecoders::Add(suffix, DecodeText);
  }
  AssetDecoders::Add(".json", DecodeJson);
  AssetDecoders::Add(std::string(SceneAsset::SUFFIX), DecodeScene);
  AssetDecoders::Add(std::string(AssetBundleManifest::SUFFIX), DecodeManifest);
  SceneManager::source = Package::FindScene;
}

}  // namespace gannet
