/*
 * Describes the banner widgets to the type registry, so that their fields and methods can be
 * reached by name. RegisterBannerTypes is the way in and runs the two helpers, bars first and
 * scrollers second. Each entry ties a string to a member, with flags for how that member is
 * exposed. The strings are what outside users look up, so renaming a C++ member does not require a
 * new string, while changing a string breaks whoever uses the old one.
 */
#include "ui/widgets/banners/Types.h"

#include "platform/types/TypeRegistry.h"
#include "ui/widgets/banners/AutoScrollRect.h"
#include "ui/widgets/banners/BulletinBar.h"
#include "ui/widgets/banners/LoopMoveBar.h"
#include "ui/widgets/banners/PageScrollRect.h"
#include "ui/widgets/banners/ScrollComponent.h"

namespace gannet {

namespace {

// The shared base comes before the two bars that name it as their parent, so their own entries
// list only what they add.
void DescribeBars(TypeRegistry& types) {
  // AutoScrollInterval at the end is a second name for the field autoScrollInterval. It lacks the
  // Stored flag, so the value is stored under one name only.
  types.Class<PagedBar, Behaviour>("PagedBar")
      .Field("content", &PagedBar::content, Lua | Stored)
      .Field("pageMarkContent", &PagedBar::pageMarkContent, Lua | Stored)
      .Field("slctMark", &PagedBar::slctMark, Lua | Stored)
      .Field("autoScrollInterval", &PagedBar::autoScrollInterval, Lua | Stored)
      .Method("SetOnNodeRefreshFunc", &PagedBar::SetOnNodeRefreshFunc)
      .Method("StartAutoScrollCo", &PagedBar::StartAutoScrollCo)
      .Method("StopAutoScrollCo", &PagedBar::StopAutoScrollCo)
      .Field("AutoScrollInterval", &PagedBar::autoScrollInterval, Lua);
  // The odd spellings of some names match the C++ members and are part of what callers use.
  // ScroollToNextMove also carries the Listener flag, unlike the other methods of this bar.
  types.Class<LoopMoveBar, PagedBar>("LoopMoveBar")
      .Field("root", &LoopMoveBar::root, Lua | Stored)
      .Field("tempPool", &LoopMoveBar::tempPool, Lua | Stored)
      .Field("isHaveMark", &LoopMoveBar::isHaveMark, Lua | Stored)
      .Field("isAutoMove", &LoopMoveBar::isAutoMove, Lua | Stored)
      .Method("InitDataCount", &LoopMoveBar::InitDataCount)
      .Method("AddListerToOnceMoveOverEvent", &LoopMoveBar::AddListerToOnceMoveOverEvent)
      .Method("InvokeToOnceMoveOverEvent", &LoopMoveBar::InvokeToOnceMoveOverEvent)
      .Method("RefreshData_only", &LoopMoveBar::RefreshData_only)
      .Method("ScroollToNextMove", &LoopMoveBar::ScroollToNextMove, Lua | Listener);
  types.Class<BulletinBar, PagedBar>("BulletinBar")
      .Method("InitDataCount", &BulletinBar::InitDataCount);
}

// These classes have no shared base among themselves, so each lists its whole set of members.
void DescribeScrollers(TypeRegistry& types) {
  using MoverDir = AutoScrollRect::MoverDir;
  // The enum is described ahead of AutoScrollRect, whose moveDir field has this type.
  types.Enum<MoverDir>("AutoScrollRect.MoverDir",
                       {{"horizontal", MoverDir::horizontal}, {"vertical", MoverDir::vertical}});
  types.Class<AutoScrollRect, UIBehaviour>("AutoScrollRect")
      .Field("moveDir", &AutoScrollRect::moveDir, Lua | Stored)
      .Field("speed", &AutoScrollRect::speed, Lua | Stored)
      .Field("offset", &AutoScrollRect::offset, Lua | Stored)
      .Method("RestComponentState", &AutoScrollRect::RestComponentState);
  types.Class<ScrollComponent, UIBehaviour>("ScrollComponent")
      .Field("x_speed", &ScrollComponent::x_speed, Lua | Stored)
      .Field("y_speed", &ScrollComponent::y_speed, Lua | Stored)
      .Field("scrollRect", &ScrollComponent::scrollRect, Lua | Stored)
      .Field("fixedStartPos", &ScrollComponent::fixedStartPos, Lua | Stored);
  // ResetPosition takes no arguments and is flagged as a Listener as well as for Lua.
  types.Class<RestScroolRectPosition, Behaviour>("RestScroolRectPosition")
      .Field("rect", &RestScroolRectPosition::rect, Lua | Stored)
      .Field("restValue", &RestScroolRectPosition::restValue, Lua | Stored)
      .Method("ResetPosition", &RestScroolRectPosition::ResetPosition, Lua | Listener);
  // The closing defaults belong to SetCall, the method just before them, and stand for its last
  // two parameters, willCall and onBeginDragCall. A method added after SetCall must therefore go
  // below the defaults or above SetCall.
  types.Class<PageScrollRect, Behaviour>("PageScrollRect")
      .Field("ease", &PageScrollRect::ease, Lua | Stored)
      .Field("dur", &PageScrollRect::dur, Lua | Stored)
      .Method("SetParams", &PageScrollRect::SetParams)
      .Method("ScrollTo", &PageScrollRect::ScrollTo)
      .Method("SetTweenDur", &PageScrollRect::SetTweenDur)
      .Method("EnableAutoChangePage", &PageScrollRect::EnableAutoChangePage)
      .Method("SetLoop", &PageScrollRect::SetLoop)
      .Method("SetCall", &PageScrollRect::SetCall)
      .Defaults(nullptr, nullptr);
}

}  // namespace

void RegisterBannerTypes(TypeRegistry& types) {
  DescribeBars(types);
  DescribeScrollers(types);
}

}  // namespace gannet
