/*
 * Describes the raft's classes to a TypeRegistry under string names. RegisterRaftTypes is the one
 * way in and calls the local helpers, which mostly take one class or one family of classes each.
 * An entry pairs a name with a member pointer or a function, and a field also carries the flag
 * Lua, Stored or both. The names are separate strings, so renaming a C++ member leaves its
 * registered name as it was. The crew's private timers and busy flags have no entries.
 */
#include "world/raft/Types.h"

#include "core/objects/DescribeSingleton.h"
#include "platform/anim/clips/Animation.h"
#include "platform/scene/Transform.h"
#include "world/raft/HangupManager.h"
#include "world/raft/RaftBuild.h"
#include "world/raft/crew/CatchMan.h"
#include "world/raft/crew/CollectMan.h"
#include "world/raft/crew/FishMan.h"
#include "world/raft/crew/SeaMan.h"
#include "world/raft/maptool/MapMono.h"

namespace gannet {
namespace {

// Add and Remove each have two overloads under one name. Pick selects one by its parameter type,
// since a bare member pointer would be ambiguous.
void DescribeManager(TypeRegistry& types) {
  using C = HangupManager;
  DescribeSingleton<C>(types, "Hangup.HangupManager")
      .Field("interactObjecs", &C::interactObjecs, Lua)
      .Field("actors", &C::actors, Lua)
      .Field("interactAble", &C::interactAble, Lua)
      .Static("New", &C::New)
      .Static("IsReach", &C::IsReach)
      .Method("Add", Pick<InteractionObject&>(&C::Add))
      .Method("Add", Pick<IHangupActor&>(&C::Add))
      .Method("Remove", Pick<InteractionObject&>(&C::Remove))
      .Method("Remove", Pick<IHangupActor&>(&C::Remove))
      .Method("InteractionObject", [](C& self, Vector3 center, float sqrdistance,
                                      std::vector<Ref<InteractionObject>>& outList) {
        // The member is a template, as HookMan's call with FloatTreasure shows, so it has no
        // single address to register. The wrapper settles the element type as InteractionObject,
        // and the results reach the caller through outList.
        self.InteractionObject(center, sqrdistance, outList);
      });
}

// The interface goes first because InteractionObject names it as a base; FloatTreasure and
// HookObject then build on InteractionObject.
void DescribeInteractionObjects(TypeRegistry& types) {
  using C = InteractionObject;
  types.Class<IHangupInteractionObject>("Hangup.IHangupInteractionObject").Hidden();
  // objType is given a getter alone, while both positions have a getter and a setter.
  types.Class<C, Behaviour, IHangupInteractionObject>("Hangup.InteractionObject")
      .Field("sortValue", &C::sortValue, Lua)
      .Field("interactable", &C::interactable, Lua | Stored)
      .Property("objType", &C::GetObjType)
      .Property("position", &C::GetPosition, &C::SetPosition)
      .Property("localPosition", &C::GetLocalPosition, &C::SetLocalPosition);
  types.Class<FloatTreasure, C>("Hangup.FloatTreasure")
      .Field("_scale", &FloatTreasure::_scale, Stored);
  types.Class<HookObject, C>("Hangup.HookObject");
}

// The base is HookObject, itself described as an InteractionObject, so just the line's own fields
// are listed.
void DescribeLineHook(TypeRegistry& types) {
  using C = LineHook;
  types.Class<C, HookObject>("Hangup.LineHook")
      .Field("hookHead", &C::hookHead, Stored)
      .Field("lineRenderer", &C::lineRenderer, Stored)
      .Field("width", &C::width, Stored);
}

// "active" and "Active" are two entries that differ in case. The field is the bare flag that the
// crew's OnActive methods read, while the property goes through IsActive and SetActive. Writing
// the field runs none of SetActive's code.
void DescribeActor(TypeRegistry& types) {
  using C = Actor;
  types.Class<IHangupActor, IHangupInteractionObject>("Hangup.IHangupActor").Hidden();
  types.Class<C, Behaviour, IHangupActor>("Hangup.Actor")
      .Field("actorId", &C::actorId, Lua | Stored)
      .Field("actorName", &C::actorName, Lua | Stored)
      .Field("active", &C::active, Lua | Stored)
      .Field("viewDistance", &C::viewDistance, Lua | Stored)
      .Field("sqrViewDistance", &C::sqrViewDistance, Lua | Stored)
      .Field("sortValue", &C::sortValue, Lua)
      .Property("Active", &C::IsActive, &C::SetActive)
      .Property("position", &C::GetPosition, &C::SetPosition)
      .Property("objType", &C::GetObjType)
      .Method("OnActive", &C::OnActive)
      .Method("OnLateUpdate", &C::OnLateUpdate)
      .Method("PlayAnimation", &C::PlayAnimation)
      .Method("CrossFadeAnimation", &C::CrossFadeAnimation)
      .Method("PlayAnimationInEditor", &C::PlayAnimationInEditor);
  types.Class<ActorPool, C>("Hangup.ActorPool")
      .Field("actors", &ActorPool::actors, Stored)
      .Field("intervalRandom", &ActorPool::intervalRandom, Stored);
  // mBoxAnimation needs no entry, since BoxingActor::Start looks it up from mBoxObj.
  types.Class<BoxingActor, C>("Hangup.BoxingActor")
      .Hidden()
      .Field("mBoxObj", &BoxingActor::mBoxObj, Stored)
      .Field("mHand", &BoxingActor::mHand, Stored);
}

// mBuildMan and mHookMan refer to classes that are described later. Only base classes have to be
// kept ahead in this order, not the types of fields.
void DescribeRaftBuild(TypeRegistry& types) {
  using C = RaftBuild;
  types.Struct<RaftObect>("RaftObect")
      .Field("m_obj", &RaftObect::m_obj, Lua | Stored)
      .Field("m_states", &RaftObect::m_states, Lua | Stored);
  // The three delegate entries hand back their argument: the conversion to the delegate type
  // happens on the way in, through the parameter. A member pointer carries no default arguments,
  // so Defaults(false) repeats the default of closeEff from the header and must change along with
  // it.
  types.Class<C, Actor>("Hangup.RaftBuild")
      .Field("mOnStartBuild", &C::mOnStartBuild, Lua)
      .Field("mOnBuilding", &C::mOnBuilding, Lua)
      .Field("mOnFinishBuild", &C::mOnFinishBuild, Lua)
      .Field("mRaftObects", &C::mRaftObects, Lua | Stored)
      .Field("mBuildMan", &C::mBuildMan, Lua | Stored)
      .Field("mHookMan", &C::mHookMan, Lua | Stored)
      .Static("StartBuildDelegate", [](C::StartBuildDelegate function) { return function; })
      .Static("BuildingDelegate", [](C::BuildingDelegate function) { return function; })
      .Static("FinishBuildDelegate", [](C::FinishBuildDelegate function) { return function; })
      .Method("ChangeState", &C::ChangeState)
      .Defaults(false)
      .Method("StartBuild", &C::StartBuild);
}

// The fields are Stored without Lua, unlike RaftBuild's reference to this actor, which has both
// flags.
void DescribeBuildMan(TypeRegistry& types) {
  using C = BuildMan;
  types.Class<C, Actor>("Hangup.BuildMan")
      .Field("mPrepareAnimationName", &C::mPrepareAnimationName, Stored)
      .Field("mBuildingAnimationName", &C::mBuildingAnimationName, Stored)
      .Field("mFinishAnimationName", &C::mFinishAnimationName, Stored)
      .Field("mMoveAnimationName", &C::mMoveAnimationName, Stored)
      .Field("mIdlePosition", &C::mIdlePosition, Stored)
      .Field("mIdleRotY", &C::mIdleRotY, Stored)
      .Field("mBuildPosition", &C::mBuildPosition, Stored)
      .Field("mBuildRotY", &C::mBuildRotY, Stored)
      .Field("mMoveSpeed", &C::mMoveSpeed, Stored)
      .Field("mEff", &C::mEff, Stored)
      .Field("mHammerObj", &C::mHammerObj, Stored);
}

// standTime and tiaowangTime are static constants, not part of an object, so they have no entry.
// testHook and targetObject belong together: with the flag set, an idle tick casts at that target
// without choosing one.
void DescribeHookMan(TypeRegistry& types) {
  using C = HookMan;
  types.Class<C, Actor>("Hangup.HookMan")
      .Field("putAni", &C::putAni, Stored)
      .Field("putWaitTime", &C::putWaitTime, Stored)
      .Field("returnAni", &C::returnAni, Stored)
      .Field("standAni", &C::standAni, Stored)
      .Field("tiaowangAni", &C::tiaowangAni, Stored)
      .Field("hookOutSpeed", &C::hookOutSpeed, Stored)
      .Field("hookBackSpeed", &C::hookBackSpeed, Stored)
      .Field("maxHookLength", &C::maxHookLength, Stored)
      .Field("lineHook", &C::lineHook, Stored)
      .Field("randomHoolRange", &C::randomHoolRange, Stored)
      .Field("hookSqrdDistance", &C::hookSqrdDistance, Stored)
      .Field("testHook", &C::testHook, Stored)
      .Field("targetObject", &C::targetObject, Stored);
}

// mBoxObj and mHand are described with BoxingActor and not repeated here.
void DescribeFishMan(TypeRegistry& types) {
  using C = FishMan;
  types.Class<C, BoxingActor>("Hangup.FishMan")
      .Field("putAni", &C::putAni, Stored)
      .Field("putWaitTime", &C::putWaitTime, Stored)
      .Field("returnWaitTime", &C::returnWaitTime, Stored)
      .Field("returnAni", &C::returnAni, Stored)
      .Field("standAni", &C::standAni, Stored)
      .Field("put_effect", &C::put_effect, Stored)
      .Field("return_effect", &C::return_effect, Stored)
      .Field("randomHoolRange", &C::randomHoolRange, Stored)
      .Field("testHook", &C::testHook, Stored);
}

// mCatchClipLength has no entry because RunCatching looks it up from the clip whenever it starts.
void DescribeCatchMan(TypeRegistry& types) {
  using C = CatchMan;
  types.Class<C, BoxingActor>("Hangup.CatchMan")
      .Field("mStandAnimationName", &C::mStandAnimationName, Stored)
      .Field("mCatchAnimationName", &C::mCatchAnimationName, Stored)
      .Field("mStandTime", &C::mStandTime, Stored)
      .Field("mCatchTime", &C::mCatchTime, Stored)
      .Field("mFlySpeed", &C::mFlySpeed, Stored);
}

// mCollected is left out: it holds the copy being pulled in and ends with the pull, or with the
// actor at the latest.
void DescribeCollectMan(TypeRegistry& types) {
  using C = CollectMan;
  types.Class<C, Actor>("Hangup.CollectMan")
      .Field("randomCollectTime", &C::randomCollectTime, Stored)
      .Field("hookSqrdDistance", &C::hookSqrdDistance, Stored)
      .Field("targetObject", &C::targetObject, Stored);
}

// putWaitTime is the length of the work here, as RunWork waits that long between its two clips.
void DescribeSeaMan(TypeRegistry& types) {
  using C = SeaMan;
  types.Class<C, Actor>("Hangup.SeaMan")
      .Field("putAni", &C::putAni, Stored)
      .Field("standAni", &C::standAni, Stored)
      .Field("putWaitTime", &C::putWaitTime, Stored)
      .Field("testHook", &C::testHook, Stored)
      .Field("randomHoolRange", &C::randomHoolRange, Stored);
}

// MapMono lives in the nested namespace HC, and its registered name keeps that prefix in place of
// "Hangup.".
void DescribeMapMono(TypeRegistry& types) {
  using C = HC::MapMono;
  types.Class<C, Behaviour>("HC.MapMono")
      .Hidden()
      .Field("id", &C::id, Stored)
      .Field("m_targetPos", &C::m_targetPos, Stored);
}

}  // namespace

// The calls run in an order that describes a raft base class before the classes derived from it.
// Put a new helper behind the one for its base.
void RegisterRaftTypes(TypeRegistry& types) {
  DescribeManager(types);
  DescribeInteractionObjects(types);
  // LineHook derives from HookObject, which the call above describes.
  DescribeLineHook(types);
  // IHangupActor extends IHangupInteractionObject, so this follows the interaction objects. It
  // comes before the crew, whose classes derive from Actor or BoxingActor.
  DescribeActor(types);
  DescribeRaftBuild(types);
  DescribeBuildMan(types);
  DescribeHookMan(types);
  DescribeFishMan(types);
  DescribeCatchMan(types);
  DescribeCollectMan(types);
  DescribeSeaMan(types);
  DescribeMapMono(types);
}

}  // namespace gannet
