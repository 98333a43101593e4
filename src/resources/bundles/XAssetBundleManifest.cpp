/*
 * Parses the manifest text into a map from resource name to bundle file, answers lookups from it
 * and turns it back into text. A file whose record has no names leaves no entry, and saving
 * regroups the names by file. Parsing keeps the first entry for a name, whereas an upgrade lets
 * the incoming one win.
 */
#include "resources/bundles/XAssetBundleManifest.h"

#include "platform/base/Console.h"
#include "platform/base/Text.h"
#include "resources/files/XFile.h"
#include "resources/recording/XResRecordManager.h"

namespace gannet {

std::shared_ptr<XAssetBundleManifest> XAssetBundleManifest::CreateFormString(
    std::string_view text) {
  auto manifest = std::make_shared<XAssetBundleManifest>();
  for (const std::string_view record : Split(text, ";")) {
    // Field 0 is the file and the rest are names: "a,x,y;b,x" maps x and y to a, then logs the
    // second x as refused for b.
    const std::vector<std::string_view> fields = Split(record, ",");
    for (size_t i = 1; i < fields.size(); ++i) {
      const auto [entry, isNew] = manifest->resMap.try_emplace(std::string(fields[i]), fields[0]);
      if (!isNew) {
        LogDuplicateResource(fields[i], fields[0], entry->second);
      }
    }
  }
  return manifest;
}

std::optional<std::string> XAssetBundleManifest::GetAssetInfo(std::string_view name) const {
  if (name.empty()) {
    return std::nullopt;
  }
  // Recorded before the lookup, so a name that the manifest lacks is recorded too.
  XResRecordManager::Record(name);
  if (const std::string* fileName = Find(resMap, name)) {
    return *fileName;
  }
  LogUnknownResource(name);
  return std::nullopt;
}

void XAssetBundleManifest::Upgrade(const XAssetBundleManifest& other) {
  for (const auto& [name, fileName] : other.resMap) {
    resMap[name] = fileName;
  }
}

void XAssetBundleManifest::SaveToFile(std::string_view fileName) const {
  // The views point at the keys of resMap, which stay in place until the text is joined.
  OrderedMap<std::string, std::vector<std::string_view>> namesByFile;
  for (const auto& [name, file] : resMap) {
    namesByFile[file].push_back(name);
  }
  std::vector<std::string> records;
  for (const auto& [file, names] : namesByFile) {
    records.push_back(file + "," + Join(names, ","));
  }
  XFile::WriteAllText(fileName, Join(records, ";"));
}

void LogDuplicateResource(std::string_view name, std::string_view refused, std::string_view kept) {
  Console::LogError(fmt::format("资源信息重复：{}->{}, 原有资源名信息：{}", name, refused, kept));
}

void LogUnknownResource(std::string_view name) {
  Console::LogError(fmt::format("资源信息不存在：{}", name));
}

}  // namespace gannet
