#pragma once

#include <memory>
#include <string>
#include <variant>

namespace gannet {

// The content of a sound or video file, shared between its asset and whatever is decoding it.
using MediaBytes = std::shared_ptr<const std::string>;

// Where encoded media comes from: memory, or the path of a local file.
using MediaSource = std::variant<MediaBytes, std::string>;

}  // namespace gannet
