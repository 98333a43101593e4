/*
 * Reads a sprite's width and height from a Lua table; the two public functions differ only in the
 * field names they ask for.
 */
#include "ui/text/parsing/SpriteSizes.h"

#include "core/scripting/LuaClient.h"
#include "platform/script/LuaState.h"

namespace gannet {
namespace {

std::optional<Vector2> ReadFields(std::string_view name, const char* width, const char* height) {
  LuaState* state = LuaClient::GetMainState();
  // The table is fetched on each call, so changes by scripts count at once. Without a Lua state
  // the empty table takes the same way out as a missing entry.
  const LuaTable entry =
      state ? state->GetTable("ui_sprite_size_map", false).GetTable(name) : LuaTable();
  if (!entry) {
    return std::nullopt;
  }
  return Vector2(entry.Get(width).AsFloat(), entry.Get(height).AsFloat());
}

}  // namespace

std::optional<Vector2> FindSpriteSize(std::string_view name) {
  return ReadFields(name, "w", "h");
}

std::optional<Vector2> FindSpriteShowSize(std::string_view name) {
  return ReadFields(name, "s_w", "s_h");
}

}  // namespace gannet
