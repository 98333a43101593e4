#pragma once

#include <optional>

#include "platform/base/OrderedMap.h"
#include "platform/types/Object.h"

namespace gannet {

// The resource manifest: which bundle file holds each resource name. Its text is records of the
// form "file,name,name", separated by ";".
class XAssetBundleManifest : public Bindable {
public:
  // Of two entries for one name the first wins, and the second is logged.
  static std::shared_ptr<XAssetBundleManifest> CreateFormString(std::string_view text);

  // Logs a name that it lacks.
  std::optional<std::string> GetAssetInfo(std::string_view name) const;
  bool IsAssetExists(std::string_view name) const { return resMap.contains(name); }

  // The other's entries replace those of the same names.
  void Upgrade(const XAssetBundleManifest& other);

  void SaveToFile(std::string_view fileName) const;

private:
  OrderedMap<std::string, std::string> resMap;
};

// The error lines that every table of resource names writes.
void LogDuplicateResource(std::string_view name, std::string_view refused, std::string_view kept);
void LogUnknownResource(std::string_view name);

}  // namespace gannet
