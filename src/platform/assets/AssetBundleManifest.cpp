/*
 * Turns the bundle manifest from JSON into entries and back, and answers what a bundle file
 * depends on. The JSON maps each file name to its fields, as in {"ui/main.ab": {"hash": "0f",
 * "dependencies": ["base.ab"]}}; Parse and Write must agree on these two field names.
 */
#include "platform/assets/AssetBundleManifest.h"

#include "platform/base/Files.h"
#include "platform/io/Json.h"
#include "platform/types/Converter.h"

namespace gannet {

AssetBundleManifest::Entries AssetBundleManifest::Parse(const Value& json) {
  Entries entries;
  for (const auto& [fileName, fields] : json.AsMap()) {
    Entry& entry = entries[fileName.AsText()];
    entry.hash = fields["hash"].AsText();
    for (const Value& dependency : fields["dependencies"].AsList()) {
      entry.dependencies.push_back(dependency.AsText());
    }
  }
  return entries;
}

std::string AssetBundleManifest::Write(const Entries& entries) {
  ValueMap json;
  for (const auto& [fileName, entry] : entries) {
    json.emplace_back(fileName, Value::OfMap({{"hash", entry.hash},
                                              {"dependencies", ToValue(entry.dependencies)}}));
  }
  return WriteJson(Value::OfMap(std::move(json)));
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(
    std::string_view fileName) const {
  const Entry* entry = Find(mEntries, fileName);
  return entry != nullptr ? entry->dependencies : std::vector<std::string>();
}

// Walks with its own stack instead of recursion, and `seen` ends cycles. The views point into the
// argument and into mEntries, neither of which changes meanwhile. If A needs B and C, and B needs
// D, the result is B, D, C.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view fileName) const {
  std::vector<std::string> found;
  std::unordered_set<std::string_view> seen;
  std::vector<std::string_view> pending{fileName};
  while (!pending.empty()) {
    const std::string_view name = pending.back();
    pending.pop_back();
    if (!seen.insert(name).second) {
      continue;
    }
    // A cycle can name the first file as a dependency, but it is not listed.
    if (name != fileName) {
      found.emplace_back(name);
    }
    // A file without an entry is still listed; it just leads no further.
    if (const Entry* entry = Find(mEntries, name)) {
      // Pushed in reverse, so that the first dependency is popped first.
      pending.insert(pending.end(), entry->dependencies.rbegin(), entry->dependencies.rend());
    }
  }
  return found;
}

std::string AssetBundleManifest::GetAssetBundleHash(std::string_view fileName) const {
  const Entry* entry = Find(mEntries, fileName);
  return entry != nullptr ? entry->hash : std::string();
}

std::string AssetBundleManifest::HashedName(std::string_view fileName, std::string_view hash) {
  if (hash.empty()) {
    return std::string(fileName);
  }
  const std::string_view extension = files::Extension(fileName);
  // The extension counts with its dot: "ui/main.ab" has 10 characters, less 3 leaves "ui/main" in
  // front of the hash.
  return fmt::format("{}_{}{}", fileName.substr(0, fileName.size() - extension.size()), hash,
                     extension);
}

}  // namespace gannet
