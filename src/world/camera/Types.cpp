/*
 * Registers the camera classes with the type registry under string names. One entry function
 * passes the same registry to a helper for each larger class and registers the two small ones
 * itself. The strings are independent of the C++ identifiers, so renaming a member in C++ leaves
 * its registered name as it was until the string is changed too.
 */
#include "world/camera/Types.h"

#include "platform/types/TypeRegistry.h"
#include "world/camera/CustomVeskTools.h"
#include "world/camera/FollowCamera.h"
#include "world/camera/JumpCameraControl.h"
#include "world/camera/JumpUtility.h"
#include "world/camera/RandomFloat.h"
#include "world/camera/XCameraRecord.h"

namespace gannet {
namespace {

void DescribeController(TypeRegistry& types) {
  using C = JumpCameraControl;
  // FocusByTime is overloaded, so its bare address would not name one function. Pick selects each
  // overload by its parameter types, and both go in under the same name: one takes a vector, the
  // other separate floats.
  types.Class<C, Behaviour>("JumpCameraControl")
      .Field("m_distance", &C::m_distance, Stored)
      .Field("m_moveSpeed", &C::m_moveSpeed, Stored)
      .Field("m_moveDamping", &C::m_moveDamping, Stored)
      .Field("m_position", &C::m_position, Stored)
      .Field("m_bound", &C::m_bound, Stored)
      .Field("m_freeze_x", &C::m_freeze_x, Stored)
      .Field("m_freeze_z", &C::m_freeze_z, Stored)
      .Static("SetParam", &C::SetParam)
      .Static("SetBound", &C::SetBound)
      .Static("SetBoundSize", &C::SetBoundSize)
      .Static("Detach", &C::Detach)
      .Static("SetEnable", &C::SetEnable)
      .Static("SetClickCall", &C::SetClickCall)
      .Static("SetDistance", &C::SetDistance)
      .Static("GetDistance", &C::GetDistance)
      .Static("GetCameraCenter", &C::GetCameraCenter)
      .Static("GetCameraPos", &C::GetCameraPos)
      .Static("GetCameraViewBound", &C::GetCameraViewBound)
      .Static("GetCameraViewCenterToTargetDis", &C::GetCameraViewCenterToTargetDis)
      .Static("GetViewportPosition", &C::GetViewportPosition)
      .Static("GetPosInCameraView", &C::GetPosInCameraView)
      .Static("Focus", &C::Focus)
      .Static("FocusByTime", Pick<Vector3, float, Action>(&C::FocusByTime))
      .Static("FocusByTime", Pick<float, float, float, float, Action>(&C::FocusByTime))
      .Static("ClearMoveCo", &C::ClearMoveCo)
      .Static("DoTweenPositionCurve", &C::DoTweenPositionCurve)
      .Static("DoTweenPosition", &C::DoTweenPosition)
      .Static("DoTweenClear", &C::DoTweenClear);
}

void DescribeUtility(TypeRegistry& types) {
  using C = JumpUtility;
  // The only type here registered with New, and with an empty argument list. The functions listed
  // are all static, so an instance adds no state to them.
  types.Class<C, Bindable>("JumpUtility")
      .New<>()
      .Static("DoTweenPositionCurve", &C::DoTweenPositionCurve)
      .Static("DoTweenPosition", &C::DoTweenPosition)
      .Static("DoTweenJump", &C::DoTweenJump)
      .Static("DoTweenLocalJump", &C::DoTweenLocalJump);
}

void DescribeFollowCamera(TypeRegistry& types) {
  using C = FollowCamera;
  // These fields carry the Lua flag as well as Stored, unlike those of the controller and the
  // record.
  types.Class<C, Behaviour>("FollowCamera")
      .Field("target", &C::target, Lua | Stored)
      .Field("offset", &C::offset, Lua | Stored)
      .Field("smoothSpeed", &C::smoothSpeed, Lua | Stored)
      .Static("FixPosition", &C::FixPosition);
}

void DescribeRecord(TypeRegistry& types) {
  using C = XCameraRecord;
  // Only the two exponents are listed as fields. The saved camera state and the progress of a
  // running change are private to the class and are not registered.
  types.Class<C, Behaviour>("XCameraRecord")
      .Field("lerpRotPow", &C::lerpRotPow, Stored)
      .Field("lerpFovPow", &C::lerpFovPow, Stored)
      .Method("Awake", &C::Awake)
      .Method("Change", &C::Change)
      .Method("Recover", &C::Recover)
      .Method("ReStart", &C::ReStart);
}

}  // namespace

void RegisterWorldCameraTypes(TypeRegistry& types) {
  DescribeController(types);
  DescribeUtility(types);
  DescribeFollowCamera(types);
  DescribeRecord(types);
  types.Class<RandomFloat, Behaviour>("RandomFloat");
  // Goes in through Statics, with no class type or base, since only a static function is offered.
  types.Statics("CustomVeskTools")
      .Static("SetCameraVolumeLayer", &CustomVeskTools::SetCameraVolumeLayer);
}

}  // namespace gannet
