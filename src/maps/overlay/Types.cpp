/*
 * Describes the overlay's records, its manager and its graphics to the type registry.
 * `RegisterHexOverlayTypes` is the one way in and runs three steps: the records, the manager whose
 * lists hold them, and the graphics that draw them. Each field is flagged for Lua, for storage or
 * for both, and what is built at run time is not flagged as stored. The names are plain strings,
 * apart from the C++ members beside them, so renaming a member leaves the name that is registered
 * as it was.
 */
#include "maps/Types.h"

#include "maps/overlay/IslandPosShow.h"
#include "maps/overlay/UIHexBase.h"
#include "maps/overlay/UILineBase.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/types/TypeRegistry.h"
#include "platform/ui/graphics/RawImage.h"

namespace gannet {
namespace {

using Overlay = UIHexManager;
using World = const Hex::HexWorld&;

// Describes the three lists that `T` inherits from `OverlayShape`, and hands back the builder so
// that the caller can add fields of its own, as is done for `q` and `r`.
template <class T>
ClassBuilder<T> DescribeShape(TypeRegistry& types, const char* name) {
  // `template` is needed below because the builder's type depends on `T`; without it the `<` after
  // `New` would be read as a comparison.
  return types.Struct<T>(name)
      .template New<>()
      .Field("position", &T::position, Lua | Stored)
      .Field("uv", &T::uv, Lua | Stored)
      .Field("triangles", &T::triangles, Lua | Stored);
}

void DescribeRecords(TypeRegistry& types) {
  // Described without fields or methods. Here a world is only something to take from the manager's
  // `world` field and pass back to functions such as `FindLine`.
  types.Class<Hex::HexWorld, Bindable>("Hex.HexWorld").Hidden();
  types.Struct<Overlay::AreaData>("UIHexManager.AreaData")
      .New<>()
      .Field("id", &Overlay::AreaData::id, Lua | Stored)
      .Field("line", &Overlay::AreaData::line, Lua | Stored)
      .Field("state", &Overlay::AreaData::state, Lua | Stored)
      .Field("hexList", &Overlay::AreaData::hexList, Lua | Stored);
  types.Struct<Overlay::LineData>("UIHexManager.LineData")
      .New<>()
      .Field("id", &Overlay::LineData::id, Lua | Stored)
      .Field("linePoints", &Overlay::LineData::linePoints, Lua | Stored);
  // Not stored, unlike the cells of an outline: `ToLinePointData` works the points out from those
  // cells.
  types.Struct<Overlay::LinePointData>("UIHexManager.LinePointData")
      .New<>()
      .Field("position", &Overlay::LinePointData::position, Lua)
      .Field("normal", &Overlay::LinePointData::normal, Lua);
  DescribeShape<Overlay::LineVertexData>(types, "UIHexManager.LineVertexData");
  DescribeShape<Overlay::HexVertexData>(types, "UIHexManager.HexVertexData")
      .Field("q", &Overlay::HexVertexData::q, Lua | Stored)
      .Field("r", &Overlay::HexVertexData::r, Lua | Stored);
  // A class and not a struct, since the cell table holds these entries by shared pointer and
  // leaves null where no area lies. `InitData` fills them, so nothing is stored.
  types.Class<Overlay::HexData, Bindable>("UIHexManager.HexData")
      .New<>()
      .Field("areas", &Overlay::HexData::areas, Lua);
}

void DescribeOverlay(TypeRegistry& types) {
  // `world` and `hexDatas` are for Lua alone, because `Init`, `Create` and `InitData` make them
  // from the stored settings and lists. The static properties are functions that return a new
  // list, so changing the result of one read does not affect the next. `CreateHex` and
  // `CreateAreaLine` are overloaded, and `Pick` names the parameter types to choose one; these
  // must match the declaration exactly, which is why `World` is a const reference.
  types.Class<Overlay, MaskableGraphic>("UIHexManager")
      .Field("isPointy", &Overlay::isPointy, Lua | Stored)
      .Field("isODD", &Overlay::isODD, Lua | Stored)
      .Field("isR", &Overlay::isR, Lua | Stored)
      .Field("size", &Overlay::size, Lua | Stored)
      .Field("borderlinePoints", &Overlay::borderlinePoints, Lua | Stored)
      .Field("linesData", &Overlay::linesData, Lua | Stored)
      .Field("areaData", &Overlay::areaData, Lua | Stored)
      .Field("safeBorder", &Overlay::safeBorder, Lua | Stored)
      .Field("fogImage", &Overlay::fogImage, Lua | Stored)
      .Field("world", &Overlay::world, Lua)
      .Field("hexDatas", &Overlay::hexDatas, Lua)
      .StaticProperty("trianglesIndex", &Overlay::trianglesIndex)
      .StaticProperty("uvs", &Overlay::uvs)
      .StaticProperty("lint_trianglesIndex", &Overlay::lint_trianglesIndex)
      .StaticProperty("lint_uvs", &Overlay::lint_uvs)
      .Method("Init", &Overlay::Init)
      .Method("Create", &Overlay::Create)
      .Method("InitData", &Overlay::InitData)
      .Method("CreateHex", Pick<int, int>(&Overlay::CreateHex))
      .Method("CreateHex", Pick<Vector2Int>(&Overlay::CreateHex))
      .Static("CreateHex", Pick<World, int, int>(&Overlay::CreateHex))
      .Static("CreateHex", Pick<World, Vector2Int>(&Overlay::CreateHex))
      .Method("AddBorderPoint", &Overlay::AddBorderPoint)
      .Method("RemoveBorderPoint", &Overlay::RemoveBorderPoint)
      .Method("AddAreaPoint", &Overlay::AddAreaPoint)
      .Method("RemoveAreaPoint", &Overlay::RemoveAreaPoint)
      .Method("SetAreaState", &Overlay::SetAreaState)
      .Static("FindLine", &Overlay::FindLine)
      .Static("ToLinePointData", &Overlay::ToLinePointData)
      .Static("CreateLine", &Overlay::CreateLine)
      .Method("CombineAreaLine", &Overlay::CombineAreaLine)
      .Method("CreateAreaLine", Pick<int, Color, float, float, float>(&Overlay::CreateAreaLine))
      .Method("CreateAreaLine",
              Pick<const std::vector<int>&, Color, float, float, float>(&Overlay::CreateAreaLine))
      .Method("MakeMaskTexture", &Overlay::MakeMaskTexture)
      .Method("UpdateMask", &Overlay::UpdateMask)
      .Method("UpdateMaskMaterial", &Overlay::UpdateMaskMaterial)
      .Method("SetMeshTexture", &Overlay::SetMeshTexture)
      .Method("SetDissolveValue", &Overlay::SetDissolveValue);
}

void DescribeGraphics(TypeRegistry& types) {
  using Points = const std::vector<Overlay::LinePointData>&;
  // The shapes of a line are open to Lua but not stored, while those of a `UIHexBase` below are
  // stored and not open to Lua.
  types.Class<UILineBase, Image>("UILineBase")
      .Field("mesh_vertexs", &UILineBase::mesh_vertexs, Lua)
      .Method("AddLine", Pick<const Overlay::LineVertexData&>(&UILineBase::AddLine))
      .Method("AddLine", Pick<Points, float, float>(&UILineBase::AddLine))
      .Method("ClearLine", &UILineBase::ClearLine)
      .Method("UpdateLine", &UILineBase::UpdateLine)
      .Method("SetImage", &UILineBase::SetImage);
  types.Class<UIHexBase, MaskableGraphic>("UIHexBase")
      .Hidden()
      .Field("mesh_vertexs", &UIHexBase::mesh_vertexs, Stored);
  types.Class<UIHexBorderline, UIHexBase>("UIHexBorderline")
      .Hidden()
      .Field("borderlinePoints", &UIHexBorderline::borderlinePoints, Stored);
  // Its three settings are only stored; none is flagged for Lua.
  types.Class<IslandPosShow, Behaviour>("IslandPosShow")
      .Hidden()
      .Field("fontSize", &IslandPosShow::fontSize, Stored)
      .Field("posTransform", &IslandPosShow::posTransform, Stored)
      .Field("groundTransform", &IslandPosShow::groundTransform, Stored);
}

}  // namespace

void RegisterHexOverlayTypes(TypeRegistry& types) {
  DescribeRecords(types);
  DescribeOverlay(types);
  DescribeGraphics(types);
}

}  // namespace gannet
