#pragma once

#include <optional>
#include <string_view>

#include "platform/base/Math.h"

namespace gannet {

// What the scripts' global table "ui_sprite_size_map" says of a sprite; nothing without the table
// or an entry. Reading it can run Lua, and a field that is no number raises.
std::optional<Vector2> FindSpriteSize(std::string_view name);

// The room that a text keeps for the sprite.
std::optional<Vector2> FindSpriteShowSize(std::string_view name);

}  // namespace gannet
