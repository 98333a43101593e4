/*
 * Gives the registry two sets of static functions, those of XUIAnimationText and those of
 * XUIHeadbar. RegisterFloatingFacadeTypes calls one helper for each and passes on the registry it
 * got; the helpers share nothing else. Only function addresses are handed over, so no text or
 * headbar is created at this point.
 */
#include "platform/types/TypeRegistry.h"
#include "ui/facades/Types.h"
#include "ui/facades/XUIAnimationText.h"
#include "ui/facades/XUIHeadbar.h"
#include "ui/widgets/floating/AnimationText.h"

namespace gannet {

namespace {

using Name = std::string_view;

void DescribeAnimationText(TypeRegistry& types) {
  // Create has three overloads that differ in the number of Colors between the first Name and the
  // float: none, one or two, which makes five, six or seven parameters. Pick needs each full list,
  // because the address of an overloaded function has no single type.
  types.Statics("Gannet.FastUI.XUIAnimationText")
      .Static("GetAnimationText", &XUIAnimationText::GetAnimationText)
      .Static("Add", &XUIAnimationText::Add)
      .Static("AddAnimationText", &XUIAnimationText::AddAnimationText)
      .Static("RemoveAnimationText", &XUIAnimationText::RemoveAnimationText)
      .Static("SetAnimationTextEnable", &XUIAnimationText::SetAnimationTextEnable)
      .Static("ChangeTargetAndHeight", &XUIAnimationText::ChangeTargetAndHeight)
      .Static("Create", Pick<int, int, Name, float, Name>(&XUIAnimationText::Create))
      .Static("Create", Pick<int, int, Name, Color, float, Name>(&XUIAnimationText::Create))
      .Static("Create", Pick<int, int, Name, Color, Color, float, Name>(&XUIAnimationText::Create));
}

void DescribeHeadbar(TypeRegistry& types) {
  types.Statics("Gannet.FastUI.XUIHeadbar")
      .Static("CreateHeadbar", &XUIHeadbar::CreateHeadbar)
      .Static("CreatePvpPlayerBeat", &XUIHeadbar::CreatePvpPlayerBeat)
      .Static("Remove", &XUIHeadbar::Remove)
      .Static("ResetHeadbar", &XUIHeadbar::ResetHeadbar)
      .Static("SetActive", &XUIHeadbar::SetActive)
      .Static("SetHeadType", &XUIHeadbar::SetHeadType)
      .Static("SetName", &XUIHeadbar::SetName)
      .Static("SetNameActive", &XUIHeadbar::SetNameActive)
      .Static("SetNameActiveInPvp", &XUIHeadbar::SetNameActiveInPvp)
      .Static("SetHp", &XUIHeadbar::SetHp)
      .Static("SetHPHeight", &XUIHeadbar::SetHPHeight)
      .Static("SetTitleName", &XUIHeadbar::SetTitleName)
      .Static("SetTitleState", &XUIHeadbar::SetTitleState)
      .Static("SetTitleIcon", &XUIHeadbar::SetTitleIcon)
      .Static("ShowPvpPlayerBeat", &XUIHeadbar::ShowPvpPlayerBeat);
}

}  // namespace

void RegisterFloatingFacadeTypes(TypeRegistry& types) {
  DescribeAnimationText(types);
  DescribeHeadbar(types);
}

}  // namespace gannet
