/*
 * Describes the map classes to the type registry: their names, bases, fields, methods and
 * constructors. RegisterMapTypes is the way in and passes one registry through a function for each
 * group, then on to the hex overlay and battle map groups. Each chain ties a name in text to a C++
 * member, so the text is a contract with whoever looks members up by name. Renaming the C++ member
 * leaves that contract intact as long as the string stays.
 */
#include "maps/Types.h"

#include "maps/hex/HexMesh.h"
#include "maps/hex/XHexMesh.h"
#include "maps/search/AStarObject.h"
#include "maps/view/Map.h"
#include "maps/view/MapTiles.h"
#include "maps/view/MapView.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/TextAsset.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/tilemap/Tilemap.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {
namespace {

using namespace TMAP;

// Members are listed one by one, so a new Map method stays unknown to the registry until it gets a
// line here. The Query alias keeps the overload choices for QueryTile short.
void DescribeMap(TypeRegistry& types) {
  using Query = const Map::DelegateMapQuary&;
  // The fields carry both flags, Lua and Stored, whereas those of the tiles and of HexMesh carry
  // Stored alone. QueryTile and Mark each have two entries under one name, and Pick names the
  // parameter types because a bare pointer to an overloaded member would be ambiguous.
  types.Class<Map, Behaviour>("TMAP.Map")
      .Field("id", &Map::id, Lua | Stored)
      .Field("m_area", &Map::m_area, Lua | Stored)
      .Field("m_water", &Map::m_water, Lua | Stored)
      .Field("m_land", &Map::m_land, Lua | Stored)
      .Field("m_object", &Map::m_object, Lua | Stored)
      .Field("m_mark", &Map::m_mark, Lua | Stored)
      .Static("DelegateMapQuary", [](Map::DelegateMapQuary call) { return call; })
      .Method("InitFromAB", &Map::InitFromAB)
      .Method("InitFromTextAsset", &Map::InitFromTextAsset)
      .Method("InitLands", &Map::InitLands)
      .Method("GetLands", &Map::GetLands)
      .Method("Reset", &Map::Reset)
      .Method("SetLayerVisible", &Map::SetLayerVisible)
      .Method("SetLayer", &Map::SetLayer)
      .Method("SetViewBoundSize", &Map::SetViewBoundSize)
      .Method("AddObjectTemplate", &Map::AddObjectTemplate)
      .Method("OnViewChanged", &Map::OnViewChanged)
      .Method("AddMarkTileByAB", &Map::AddMarkTileByAB)
      .Method("AddMarkTile", &Map::AddMarkTile)
      .Method("AddObjectTile", &Map::AddObjectTile)
      .Method("ShowObjectTile", &Map::ShowObjectTile)
      .Method("ClearObjectTile", &Map::ClearObjectTile)
      .Method("ClearAllDyncObjectTile", &Map::ClearAllDyncObjectTile)
      .Method("SetTileOccupy", &Map::SetTileOccupy)
      .Method("ClearTileOccupy", &Map::ClearTileOccupy)
      .Method("QueryTile", Pick<float, float, float, Query>(&Map::QueryTile))
      .Method("QueryTile", Pick<int, int, Query>(&Map::QueryTile))
      .Method("GetTileInfo", &Map::GetTileInfo)
      .Method("GetNeighbor", &Map::GetNeighbor)
      .Method("GetMark", &Map::GetMark)
      .Method("GetCellCoord", &Map::GetCellCoord)
      .Method("GetWorldPosition", &Map::GetWorldPosition)
      .Method("GetWorldSize", &Map::GetWorldSize)
      .Method("GetWorldCenter", &Map::GetWorldCenter)
      .Method("GetMapSize", &Map::GetMapSize)
      .Method("Mark", Pick<int, int, int>(&Map::Mark))
      .Method("Mark", Pick<int, int>(&Map::Mark))
      .Method("MarkArea", &Map::MarkArea)
      .Method("MarkPath", &Map::MarkPath)
      .Method("MarkEdge", &Map::MarkEdge)
      .Method("ClearMarkedPath", &Map::ClearMarkedPath)
      .Method("ClearAllMarkedPath", &Map::ClearAllMarkedPath)
      .Method("ClearAllMark", &Map::ClearAllMark)
      .Method("FindPath", &Map::FindPath);
  // Registered with its base but with no members, and marked Hidden.
  types.Class<MapView, Behaviour>("TMAP.MapView").Hidden();
}

void DescribeTiles(TypeRegistry& types) {
  types.Class<AreaTile, TileAsset>("TMAP.AreaTile").Field("id", &AreaTile::id, Stored);
  types.Class<LandTile, TileAsset>("TMAP.LandTile")
      .Field("type", &LandTile::type, Stored)
      .Field("dyncRes", &LandTile::dyncRes, Stored)
      .Field("offset", &LandTile::offset, Stored);
  types.Class<ObjectTile, TileAsset>("TMAP.ObjectTile")
      .Field("type", &ObjectTile::type, Stored)
      .Field("level", &ObjectTile::level, Stored)
      .Field("occupy", &ObjectTile::occupy, Stored);
  // The sprite must be given; the colour is white when left out.
  types.Class<MarkTile, TileAsset>("TMAP.MarkTile").New<Sprite*, Color>().Defaults(Color::WHITE);
  types.Class<BridgeTile, TileAsset>("TMAP.BridgeTile");
}

void DescribeSquareGrid(TypeRegistry& types) {
  // Pick with three ints and Pick with an empty list select the two Reset overloads.
  types.Class<AStarObject, Bindable>("AStarObject")
      .New<int, int, int>()
      .Method("Reset", Pick<int, int, int>(&AStarObject::Reset))
      .Method("Reset", Pick<>(&AStarObject::Reset))
      .Method("Set", &AStarObject::Set)
      .Method("FindPath", &AStarObject::FindPath);
}

void DescribeHexagons(TypeRegistry& types) {
  // AddHexMesh and CreateHexMesh are static, so they are called on the class and need no HexMesh
  // first.
  types.Class<HexMesh, Behaviour>("HexMesh")
      .Field("renderer", &HexMesh::renderer, Stored)
      .Field("curMatName", &HexMesh::curMatName, Stored)
      .Static("AddHexMesh", &HexMesh::AddHexMesh)
      .Static("CreateHexMesh", &HexMesh::CreateHexMesh)
      .Method("ChangeMat", &HexMesh::ChangeMat)
      .Method("SetMeshRenderState", &HexMesh::SetMeshRenderState);
  types.Class<XHexMesh, Behaviour>("XHexMesh")
      .Static("InitXHexMesh", &XHexMesh::InitXHexMesh)
      .Method("SetHexMat", &XHexMesh::SetHexMat)
      .Method("Clear", &XHexMesh::Clear);
}

}  // namespace

// A new group must be called from here, directly or through one of these functions, or its types
// are not registered by this pass.
void RegisterMapTypes(TypeRegistry& types) {
  DescribeMap(types);
  DescribeTiles(types);
  DescribeSquareGrid(types);
  DescribeHexagons(types);
  RegisterHexOverlayTypes(types);
  RegisterBattleMapTypes(types);
}

}  // namespace gannet
