/*
 * Describes the tile asset, the tilemap with its blocks, and the tilemap renderer to the type
 * registry, which makes them known under their "Engine." names.
 */
#include "platform/render/Types.h"

#include "platform/render/tilemap/TilemapRenderer.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {

void RegisterTilemapTypes(TypeRegistry& types) {
  types.Class<TileAsset, Asset>("Engine.Tile")
      .New<Sprite*, Color>()
      .Defaults(Color::WHITE)
      .Field("sprite", &TileAsset::sprite, Stored)
      .Field("color", &TileAsset::color, Stored);
  types.Struct<Tilemap::Block>("Engine.Tilemap.Block")
      .Hidden()
      .Field("tile", &Tilemap::Block::tile, Stored)
      .Field("x", &Tilemap::Block::x, Stored)
      .Field("y", &Tilemap::Block::y, Stored)
      .Field("width", &Tilemap::Block::width, Stored)
      .Field("height", &Tilemap::Block::height, Stored);
  // The cells are stored as blocks, so reading and writing "tiles" goes through GetBlocks and
  // PaintBlocks. Unlike the other properties it lacks the Lua flag; the methods below work on
  // single cells instead.
  types.Class<Tilemap, Component>("Engine.Tilemap")
      .Property("cellSize", &Tilemap::GetCellSize, &Tilemap::SetCellSize, Lua | Stored)
      .Property("origin", &Tilemap::GetOrigin, &Tilemap::SetOrigin, Lua | Stored)
      .Property("size", &Tilemap::GetSize, &Tilemap::SetSize, Lua | Stored)
      .Property("tiles", &Tilemap::GetBlocks, &Tilemap::PaintBlocks, Stored)
      .Method("CellToWorld", &Tilemap::CellToWorld)
      .Method("WorldToCell", &Tilemap::WorldToCell)
      .Method("GetTile", &Tilemap::GetTile)
      .Method("SetTile", &Tilemap::SetTile)
      .Method("ClearAllTiles", &Tilemap::ClearAllTiles);
  // It adds no members of its own; the constructor sets the material it starts with.
  types.Class<TilemapRenderer, Renderer>("Engine.TilemapRenderer");
}

}  // namespace gannet
