#pragma once

#include <string>
#include <vector>

// The records in which an editor keeps how it builds bundles. They have no behaviour.
namespace gannet {

struct FilterConfig {
  static constexpr const char* TEMPLATES = "t:Template";

  std::string path;
  bool isDir = true;
  std::string filter = TEMPLATES;
  std::string exportInfo = TEMPLATES;
  bool exportSingle = false;
  int mask = -1;
  int export_mask = -1;
  bool no_depends = false;
};

struct AssetBundleFilter {
  bool valid = true;
  std::string name;
  std::vector<FilterConfig> configs;
};

struct AssetBundleConfig {
  std::vector<AssetBundleFilter> filters;
};

}  // namespace gannet
