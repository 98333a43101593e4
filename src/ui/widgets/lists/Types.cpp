/*
 * Ties the list widgets, the carousel, their animation and a set of static functions to string
 * names in a type registry. RegisterListTypes is the way in and runs four helpers, which share
 * nothing but the registry passed to them. A class is described with its base as the second
 * template argument, so a subclass lists just what it adds. Stored data members go in as member
 * pointers with flags, computed values as getters with or without a setter, and functions as
 * pointers.
 */
#include "ui/widgets/lists/Types.h"

#include "platform/types/TypeRegistry.h"
#include "ui/facades/XUIReelScrollRect.h"
#include "ui/widgets/lists/CenterOnChildReelScrollRect.h"
#include "ui/widgets/lists/ChatContent.h"
#include "ui/widgets/lists/ReelScrollRectAnimation.h"

namespace gannet {
namespace {

// The bounds of the shown run, itemTypeStart and itemTypeEnd, get a getter and no setter. The list
// moves them together with its cells, one step for each cell added or returned, so a value written
// from outside would no longer match the cells in the content.
void DescribeLists(TypeRegistry& types) {
  using L = ReelScrollRect;
  types.Class<L, ScrollView>("ReelScrollRect")
      .Field("silence", &L::silence, Lua | Stored)
      .Field("totalCount", &L::totalCount, Lua | Stored)
      .Field("initOnStart", &L::initOnStart, Lua | Stored)
      .Field("centerOnChild", &L::centerOnChild, Lua | Stored)
      .Field("threshold", &L::threshold, Lua | Stored)
      .Field("reverseDirection", &L::reverseDirection, Lua | Stored)
      .Field("flexibleWidth", &L::flexibleWidth, Lua | Stored)
      .Field("poolNode", &L::poolNode, Lua | Stored)
      .Field("mCellPool", &L::mCellPool, Lua | Stored)
      .Property("itemTypeStart", [](L& self) { return self.itemTypeStart; })
      .Property("itemTypeEnd", [](L& self) { return self.itemTypeEnd; })
      .Method("InitPool", &L::InitPool)
      .Method("GetCount", &L::GetCount);
  // The two directions add no members of their own, so their entries hold a name and a base.
  types.Class<ReelVerticalScrollRect, L>("ReelVerticalScrollRect");
  types.Class<ReelHorizontalScrollRect, L>("ReelHorizontalScrollRect");
  // The data index that the list writes into a cell is not described here, just the cell's scroll
  // field.
  types.Class<ReelScrollCell, GroupCell>("ReelScrollCell")
      .Field("scroll", &ReelScrollCell::scroll, Lua | Stored);
  types.Class<ChatContent, UIBehaviour>("ChatContent");
}

// The base is ReelScrollRect, so the members described for the plain list are not repeated. The
// content spacing is a property with a getter and a setter: writing it runs SetZoomContentSpacing,
// while a write to one of the fields just stores the value.
void DescribeCarousel(TypeRegistry& types) {
  using C = CenterOnChildReelScrollRect;
  types.Class<C, ReelScrollRect>("CenterOnChildReelScrollRect")
      .Field("scaleBound", &C::scaleBound, Lua | Stored)
      .Field("scaleValue", &C::scaleValue, Lua | Stored)
      .Field("centerPosOff", &C::centerPosOff, Lua | Stored)
      .Field("zoomSupport", &C::zoomSupport, Lua | Stored)
      .Field("scrollSpacingRange", &C::scrollSpacingRange, Lua | Stored)
      .Field("changeOnDragEnd", &C::changeOnDragEnd, Lua | Stored)
      .Field("initCenterIndex", &C::initCenterIndex, Lua | Stored)
      .Property("zoomContentSpacing", &C::GetZoomContentSpacing, &C::SetZoomContentSpacing)
      .Method("SetZoomV", &C::SetZoomV);
}

// These fields carry the Stored flag without Lua, unlike the fields of the lists and the carousel.
void DescribeAnimation(TypeRegistry& types) {
  using A = ReelScrollRectAnimation;
  using enum A::E_UpdateModel;
  // The enum is registered under its class's name and a dot. Each enumerator is paired with its
  // text by hand, so a new one needs a pair here too.
  types.Enum<A::E_UpdateModel>(
      "ReelScrollRectAnimation.E_UpdateModel",
      {{"fixedVelocity", fixedVelocity}, {"fixedDuration", fixedDuration}, {"loop", loop}});
  types.Class<A, Behaviour>("ReelScrollRectAnimation")
      .Field("m_velocity", &A::m_velocity, Stored)
      .Field("m_updateModel", &A::m_updateModel, Stored)
      .Field("m_reelScrollRect", &A::m_reelScrollRect, Stored)
      .Field("m_curve", &A::m_curve, Stored)
      .Field("m_duration", &A::m_duration, Stored);
}

// The functions belong to no object, so they are registered as statics under one dotted name. The
// strings are independent of the C++ names: renaming a function leaves its registered name alone
// as long as the string stays, and changing a string changes the name that callers must use.
void DescribeFacade(TypeRegistry& types) {
  using F = XUIReelScrollRect;
  types.Statics("Gannet.FastUI.XUIReelScrollRect")
      .Static("Get", &F::Get)
      .Static("SetActive", &F::SetActive)
      .Static("SetTotalCount", &F::SetTotalCount)
      .Static("GetTotalCount", &F::GetTotalCount)
      .Static("SetEnable", &F::SetEnable)
      .Static("RefillCells", &F::RefillCells)
      .Static("RefillCellsFromEnd", &F::RefillCellsFromEnd)
      .Static("RefreshCells", &F::RefreshCells)
      .Static("RefreshCellsWithoutSnap", &F::RefreshCellsWithoutSnap)
      .Static("ClearCells", &F::ClearCells)
      .Static("SetSelectIndex", &F::SetSelectIndex)
      .Static("InitSelectIndex", &F::InitSelectIndex)
      .Static("SnapToElement", &F::SnapToElement)
      .Static("SnapToEnd", &F::SnapToEnd)
      .Static("AnchorToEnd", &F::AnchorToEnd)
      .Static("SetVerticalNormalizedPosition", &F::SetVerticalNormalizedPosition)
      .Static("RebuildContentLayout", &F::RebuildContentLayout)
      .Static("IsDragging", &F::IsDragging)
      .Static("GetTransIndex", &F::GetTransIndex)
      .Static("GetDataIndex", &F::GetDataIndex)
      .Static("GetFirstDataIndex", &F::GetFirstDataIndex)
      .Static("GetLastDataIndex", &F::GetLastDataIndex)
      .Static("NextItem", &F::NextItem)
      .Static("PreItem", &F::PreItem)
      .Static("NextPage", &F::NextPage)
      .Static("PrePage", &F::PrePage)
      .Static("FixedPosition", &F::FixedPosition)
      .Static("AutoScrollToEnd", &F::AutoScrollToEnd)
      .Static("AutoScrollToTop", &F::AutoScrollToTop)
      .Static("ScrollOffSet", &F::ScrollOffSet)
      .Static("StopPlayAnimation", &F::StopPlayAnimation)
      .Static("SetCenterPosOffset", &F::SetCenterPosOffset)
      .Static("SetZoomSpacingRange", &F::SetZoomSpacingRange);
}

}  // namespace

// A new list type has to be added to one of these helpers, or to a new one called from here, to be
// registered by this function.
void RegisterListTypes(TypeRegistry& types) {
  DescribeLists(types);
  DescribeCarousel(types);
  DescribeAnimation(types);
  DescribeFacade(types);
}

}  // namespace gannet
