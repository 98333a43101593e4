#pragma once

#include <span>
#include <string_view>

namespace gannet {

// A text file compiled into the executable by gannet_embed (cmake/Layers.cmake).
struct EmbeddedFile {
  std::string_view name;
  std::string_view text;
};

}  // namespace gannet
