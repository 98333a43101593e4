#pragma once

#include "platform/assets/packing/ScriptBundles.h"

namespace gannet {

// A content folder, checked and sorted into what a package is made of, with the defaults filled in.
class ContentPlan {
public:
  explicit ContentPlan(const std::string& content);

  const PackSettings settings;
  BundlePlan builtIn;
  std::map<std::string, BundlePlan> bundles;
  ScriptBundles scripts{settings};

  // The loose files: their path below the streaming folder, and their origin.
  std::map<std::string, std::string> streaming;

private:
  void Sort(const std::string& path, const std::string& origin);
  BundlePlan& BundleOf(std::string_view path);
  void AddDefaults(const std::string& content);
  void Check();
};

}  // namespace gannet
