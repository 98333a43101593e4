/*
 * Describes the scenery behaviours to the type registry. Each entry pairs a name with a member
 * pointer, and flags mark a field as Stored, Lua or both. The names are strings apart from the C++
 * identifiers, so renaming a member leaves the registered name as it was.
 */
#include "world/scenery/Types.h"

#include "platform/types/TypeRegistry.h"
#include "world/scenery/SceneLook.h"
#include "world/scenery/Treadmills.h"
#include "world/scenery/ZLoopWorld.h"

namespace gannet {
namespace {

void DescribeLoopWorld(TypeRegistry& types) {
  using C = LoopWorld;
  // MovingWorld's moveAxis has this enum too, and it is registered only here, under LoopWorld's
  // name.
  types.Enum<MoveAxis>("LoopWorld.MoveAxis",
                       {{"X", MoveAxis::X}, {"Y", MoveAxis::Y}, {"Z", MoveAxis::Z}});
  // LoopWorld's Start sets loopCount to 1 whatever was stored, but leaves loopCurIndex, so a
  // stored index picks the first tile to leap.
  types.Class<C, Behaviour>("LoopWorld")
      .Field("moveObject", &C::moveObject, Lua | Stored)
      .Field("loopTrans", &C::loopTrans, Lua | Stored)
      .Field("loopTransBounds", &C::loopTransBounds, Lua | Stored)
      .Field("loopCurIndex", &C::loopCurIndex, Lua | Stored)
      .Field("loopCount", &C::loopCount, Lua | Stored)
      .Field("loopTransBoundPivot", &C::loopTransBoundPivot, Lua | Stored)
      .Field("moveSpeed", &C::moveSpeed, Lua | Stored)
      .Field("moveAxis", &C::moveAxis, Lua | Stored)
      .Field("resetPosition", &C::resetPosition, Lua | Stored)
      .Field("resetValue", &C::resetValue, Lua | Stored)
      .Field("loopTime", &C::loopTime, Lua | Stored);
}

void DescribeMovingWorld(TypeRegistry& types) {
  using C = MovingWorld;
  types.Class<C, Behaviour>("MovingWorld")
      .Field("moveObjects", &C::moveObjects, Stored)
      .Field("bounds", &C::bounds, Stored)
      .Field("moveSpeed", &C::moveSpeed, Stored)
      .Field("moveAxis", &C::moveAxis, Stored)
      .Field("start", &C::start, Stored);
}

void DescribeZLoopWorld(TypeRegistry& types) {
  using C = ZLoopWorld;
  // onLoop is a callback and has the Lua flag without Stored. The static OnLoop hands back the
  // function it gets, already converted to the callback type. A stored initValue is replaced in
  // Awake when there is an object to move.
  types.Class<C, Behaviour>("ZLoopWorld")
      .Field("moveObject", &C::moveObject, Lua | Stored)
      .Field("resetValue", &C::resetValue, Lua | Stored)
      .Field("initValue", &C::initValue, Lua | Stored)
      .Field("moveSpeed", &C::moveSpeed, Lua | Stored)
      .Field("onLoop", &C::onLoop, Lua)
      .Static("OnLoop", [](C::OnLoop function) { return function; })
      .Method("BindFog", &C::BindFog)
      .Method("UnBindFog", &C::UnBindFog)
      .Method("FogAlwaysShow", &C::FogAlwaysShow);
}

void DescribeCircleLoopWorld(TypeRegistry& types) {
  using C = CircleLoopWorld;
  // The centre, the leap angle and the tile indexes are not registered, since Start works them
  // out. startAngle is not reset there, so a stored one decides where the object begins.
  types.Class<C, Behaviour>("CircleLoopWorld")
      .Field("moveObject", &C::moveObject, Stored)
      .Field("loopTrans", &C::loopTrans, Stored)
      .Field("loopTransAngle", &C::loopTransAngle, Stored)
      .Field("circle_radius", &C::circle_radius, Stored)
      .Field("speed", &C::speed, Stored)
      .Field("isChange", &C::isChange, Stored)
      .Field("lockMoveObject_Y", &C::lockMoveObject_Y, Stored)
      .Field("startAngle", &C::startAngle, Stored);
}

}  // namespace

void RegisterSceneryTypes(TypeRegistry& types) {
  DescribeLoopWorld(types);
  DescribeMovingWorld(types);
  DescribeZLoopWorld(types);
  DescribeCircleLoopWorld(types);
  types.Class<BendWorld, Behaviour>("BendWorld").Field("mBend", &BendWorld::mBend, Stored);
  // The last written values stay unregistered.
  types.Class<ControlBloom, Behaviour>("ControlBloom")
      .Field("intensity", &ControlBloom::intensity, Stored)
      .Field("threshold", &ControlBloom::threshold, Stored);
}

}  // namespace gannet
