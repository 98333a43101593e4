#pragma once

#include "platform/base/OrderedMap.h"

namespace gannet {

// The editor's rules for which asset paths go into the resource manifest. Each line of their file
// is a path prefix, ":", and either "*" or dotted lower-case extensions joined by ",".
class XAssetInfoFilter {
public:
  // From the project folder, which is the current one.
  static inline std::string _configPath = "Assets/assets_info_filter.txt";

  // Reads the file anew.
  static void Init();
  static bool Validate(std::string_view path);

  // False when the prefix has a rule already.
  static bool Add(std::string_view path, std::string_view extent);

  // Appends a line to the file only.
  static void AddSave(std::string_view path, std::string_view extent);

  // Both read the file and write it back with one line for each prefix.
  static void EditorSave();
  static void ChangeSave(std::string_view path, std::string_view extensions);

private:
  static void WriteRules();

  static inline OrderedMap<std::string, std::string> _filters;
};

}  // namespace gannet
