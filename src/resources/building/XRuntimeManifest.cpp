/*
 * Parses lines of name and path into a map and answers lookups by name. `GetAssetPath` reports the
 * name to the recorder and then does the same lookup as `GetAssetPathNoRecorder`, which logs a
 * name it can't find.
 */
#include "resources/building/XRuntimeManifest.h"

#include "core/startup/XApp.h"
#include "platform/base/Text.h"
#include "resources/bundles/XAssetBundleManifest.h"
#include "resources/recording/XResRecordManager.h"

namespace gannet {

XRuntimeManifest XRuntimeManifest::CreateFormString(std::string_view text,
                                                    const DuplicateCall& action) {
  XRuntimeManifest manifest;
  for (const std::string_view line : Split(text, "\n")) {
    const std::vector<std::string_view> fields = Split(line, ";");
    if (fields.size() < 2) {
      continue;
    }
    // Fields after the second are ignored, so "a;b;c" maps a to b.
    const std::string_view path = Trim(fields[1]);
    const auto [entry, isNew] = manifest.resMap.emplace(fields[0], path);
    if (!isNew) {
      LogDuplicateResource(fields[0], path, entry->second);
      if (!XApp::behaviour) {
        action(entry->second, path);
      }
    }
  }
  return manifest;
}

std::optional<std::string> XRuntimeManifest::GetAssetPath(std::string_view name) const {
  // Comes before the lookup, so the recorder is also given names that turn out to be unknown.
  XResRecordManager::Record(name);
  return GetAssetPathNoRecorder(name);
}

std::optional<std::string> XRuntimeManifest::GetAssetPathNoRecorder(std::string_view name) const {
  // An empty name gives no path and no log line.
  if (name.empty()) {
    return std::nullopt;
  }
  if (const std::string* path = Find(resMap, name)) {
    return *path;
  }
  LogUnknownResource(name);
  return std::nullopt;
}

}  // namespace gannet
