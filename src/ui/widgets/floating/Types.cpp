/*
 * Describes the floating widgets to a type registry under string names. RegisterFloatingTypes is
 * the way in and hands the same registry to three helpers, which name a class with its base and
 * then chain on its fields, with their flags, and its methods. The strings are independent of the
 * C++ names, so renaming a member here does not rename what the registry knows.
 */
#include "ui/widgets/floating/Types.h"

#include "platform/render/Camera.h"
#include "platform/types/TypeRegistry.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "platform/ui/text/TextMesh.h"
#include "ui/widgets/floating/AnimationText.h"
#include "ui/widgets/floating/Follow3DTarget.h"
#include "ui/widgets/floating/HeadBar.h"
#include "ui/widgets/graphics/ImageSwitcher.h"

namespace gannet {

namespace {

using Name = std::string_view;

// The registered name may differ from the member's: "SetName" leads to SetShownName. Of these
// fields just _scaleDistance and mTitleIcon carry the Lua flag; the other parts are Stored alone.
void DescribeHeadBars(TypeRegistry& types) {
  types.Class<HeadBar, Behaviour>("HeadBar")
      .Field("_scaleDistance", &HeadBar::_scaleDistance, Lua | Stored)
      .Field("mName", &HeadBar::mName, Stored)
      .Field("mName1", &HeadBar::mName1, Stored)
      .Field("mName2", &HeadBar::mName2, Stored)
      .Field("mNameFrame", &HeadBar::mNameFrame, Stored)
      .Field("mTitleNameList", &HeadBar::mTitleNameList, Stored)
      .Field("mStateImageSwitcher", &HeadBar::mStateImageSwitcher, Stored)
      .Field("mTitleIcon", &HeadBar::mTitleIcon, Lua | Stored)
      .Field("mHp", &HeadBar::mHp, Stored)
      .Method("SetHeadType", &HeadBar::SetHeadType)
      .Method("SetName", &HeadBar::SetShownName)
      .Method("SetTitleName", &HeadBar::SetTitleName)
      .Method("SetTitleState", &HeadBar::SetTitleState)
      .Method("SetNameActive", &HeadBar::SetNameActive)
      .Method("SetNameActiveInPvp", &HeadBar::SetNameActiveInPvp)
      .Method("SetHp", &HeadBar::SetHp)
      .Method("SetHPHeight", &HeadBar::SetHPHeight)
      .Method("SetHeight", &HeadBar::SetHeight);
  // The base is HeadBar, so this type has two scale distances, the inherited _scaleDistance and
  // its own m_scaleDistance. Its late update uses the second.
  types.Class<PvpPlayerBeat, HeadBar>("PvpPlayerBeat")
      .Field("root", &PvpPlayerBeat::root, Lua | Stored)
      .Field("stayTime", &PvpPlayerBeat::stayTime, Lua | Stored)
      .Field("m_scaleDistance", &PvpPlayerBeat::m_scaleDistance, Lua | Stored)
      .Method("ShowPvpPlayerBeat", &PvpPlayerBeat::ShowPvpPlayerBeat);
}

void DescribeAnimationText(TypeRegistry& types) {
  using C = AnimationText;
  // Create is registered four times under one name, and Pick selects the C++ overload by its
  // parameter types. The four take two, three, four and five arguments, so the count alone tells
  // them apart.
  types.Class<C, Behaviour>("AnimationText")
      .Field("offsetCurveX", &C::offsetCurveX, Lua | Stored)
      .Field("offsetCurveY", &C::offsetCurveY, Lua | Stored)
      .Field("alphaCurve", &C::alphaCurve, Lua | Stored)
      .Field("scaleCurve", &C::scaleCurve, Lua | Stored)
      .Field("label", &C::label, Lua | Stored)
      .Field("maxTime", &C::maxTime, Lua | Stored)
      .Field("useRandomX", &C::useRandomX, Lua | Stored)
      .Field("useRandomY", &C::useRandomY, Lua | Stored)
      .Field("xRandomRange", &C::xRandomRange, Lua | Stored)
      .Field("yRandomRange", &C::yRandomRange, Lua | Stored)
      .Field("autoCurveX", &C::autoCurveX, Lua | Stored)
      .Field("useRandomFlipX", &C::useRandomFlipX, Lua | Stored)
      .Field("useRandomFlipY", &C::useRandomFlipY, Lua | Stored)
      .Method("Create", Pick<Name, float>(&C::Create))
      .Method("Create", Pick<Name, float, Name>(&C::Create))
      .Method("Create", Pick<Name, Color, float, Name>(&C::Create))
      .Method("Create", Pick<Name, Color, Color, float, Name>(&C::Create))
      .Method("UpdateEditor", &C::UpdateEditor);
}

void DescribeFollower(TypeRegistry& types) {
  using C = Follow3DTarget;
  // isInScreen and m_ChanegPos carry Lua without Stored, unlike the four fields before them. The
  // two Follow overloads differ by the Camera pointer at the end, so each needs its own Pick.
  types.Class<C, Behaviour>("Follow3DTarget")
      .Field("offset", &C::offset, Lua | Stored)
      .Field("target", &C::target, Lua | Stored)
      .Field("gameCamera", &C::gameCamera, Lua | Stored)
      .Field("uiCamera", &C::uiCamera, Lua | Stored)
      .Field("isInScreen", &C::isInScreen, Lua)
      .Field("m_ChanegPos", &C::m_ChanegPos, Lua)
      .Static("Follow", Pick<GameObject&, Transform*, Vector3>(&C::Follow))
      .Static("Follow", Pick<GameObject&, Transform*, Vector3, Camera*>(&C::Follow))
      .Static("UIFollow", &C::UIFollow)
      .Static("ClearTarget", &C::ClearTarget)
      .Method("ResetCamera", &C::ResetCamera)
      .Method("GetCacheTransLocalPosition", &C::GetCacheTransLocalPosition);
}

}  // namespace

// The helpers are local to this source file, so a new one takes effect only when it is called from
// here.
void RegisterFloatingTypes(TypeRegistry& types) {
  DescribeHeadBars(types);
  DescribeAnimationText(types);
  DescribeFollower(types);
}

}  // namespace gannet
