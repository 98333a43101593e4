#pragma once

#include <optional>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"

namespace gannet {

// The text of a built-in resource, which is unloaded again. Nothing when there is none.
inline std::optional<std::string> ReadResourceText(std::string_view name) {
  const Ref<TextAsset> asset = Resources::Load<TextAsset>(name);
  if (!asset) {
    return std::nullopt;
  }
  std::string text(asset->GetText());
  Resources::UnloadAsset(asset);
  return text;
}

}  // namespace gannet
