/*
 * Keeps a table of path prefixes with their extension lists and tests asset paths against it.
 * `Init` fills the table from the config file, and `Validate` looks only at the table, so `Init`
 * has to come first. `AddSave` writes only to the file, so its line takes effect with the next
 * `Init`.
 */
#include "resources/building/XAssetInfoFilter.h"

#include <algorithm>
#include "platform/base/Console.h"
#include "platform/base/Exception.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"

namespace gannet {
namespace {

std::string ReadIfPresent(const std::string& path) {
  return files::IsFile(path) ? files::ReadText(path) : "";
}

}  // namespace

void XAssetInfoFilter::Init() {
  _filters.clear();
  const std::string text = ReadIfPresent(_configPath);
  for (const std::string_view line : SplitLines(text)) {
    const std::vector<std::string_view> parts = Split(line, ":");
    // Comment lines and lines without exactly one ":" are skipped, so a later rewrite of the file
    // drops them. A repeated prefix is merged: "A:.png" and "A:.jpg" give ".png,.jpg".
    if (!line.starts_with("//") && parts.size() == 2 && !Add(parts[0], parts[1])) {
      _filters[std::string(parts[0])].append(",").append(parts[1]);
    }
  }
  Console::Log("AssetBundleFilter inited");
}

bool XAssetInfoFilter::Validate(std::string_view path) {
  const std::string extension = ToLower(files::Extension(path));
  return std::ranges::any_of(_filters, [&](const auto& rule) {
    return path.starts_with(rule.first) &&
           (Contains(rule.second, extension) || Contains(rule.second, "*"));
  });
}

bool XAssetInfoFilter::Add(std::string_view path, std::string_view extent) {
  return _filters.try_emplace(std::string(path), extent).second;
}

void XAssetInfoFilter::AddSave(std::string_view path, std::string_view extent) {
  const std::string text = ReadIfPresent(_configPath);
  // A last line without an end gets one first, or the new rule would run into it.
  const char* lineEnd = text.empty() || text.ends_with('\n') ? "" : "\n";
  files::WriteAtomically(_configPath, fmt::format("{}{}{}:{}\n", text, lineEnd, path, extent));
}

void XAssetInfoFilter::EditorSave() {
  // The table is filled anew, so rules that came only through `Add` are not saved.
  Init();
  WriteRules();
}

void XAssetInfoFilter::ChangeSave(std::string_view path, std::string_view extensions) {
  Console::LogError(path);
  Console::LogError(extensions);
  Init();
  _filters[std::string(path)] = extensions;
  WriteRules();
}

void XAssetInfoFilter::WriteRules() {
  std::string text;
  for (const auto& [prefix, extensions] : _filters) {
    text += fmt::format("{}:{}\n", prefix, extensions);
  }
  files::WriteAtomically(_configPath, text);
}

}  // namespace gannet
