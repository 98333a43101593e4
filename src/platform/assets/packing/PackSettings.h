#pragma once

#include "platform/types/Value.h"

namespace gannet {

// What a content folder's optional "package.json" says.
struct PackSettings {
  static constexpr std::string_view FILE_NAME = "package.json";

  static PackSettings Read(const std::string& content);

  // The settings of the start component, for the first scene that the packer makes up.
  ValueMap start;

  // Folders with a bundle of their own, and those whose bundle is fetched later.
  std::vector<std::string> bundles;
  std::vector<std::string> remote;

  // Folders under "scripts" that each give a script bundle; the later is searched first.
  std::vector<std::string> scriptPaths;
  bool scriptBundlePerFolder = false;

  // Every bundle also gets a copy with its hash in the name, which the asynchronous start asks for.
  bool hashedCopies = false;
};

}  // namespace gannet
