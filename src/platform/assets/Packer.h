#pragma once

#include <string>

namespace gannet {

// Turns a content folder into a package (docs/content.md). The same content gives the same bytes.
// Every type and decoder must have been registered.
class Packer {
public:
  // Bundles that are fetched later go to `remote`, or nowhere when that is empty. Bad content
  // raises, with the file and the field in the message, before anything is written.
  static void Pack(const std::string& content, const std::string& package,
                   const std::string& remote = {});
};

}  // namespace gannet
