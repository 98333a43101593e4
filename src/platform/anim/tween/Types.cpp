/*
 * Makes the tween classes known to the type registry: the ease and loop enums, the tween and
 * sequence handles, the static functions of `Tweens`, and the TweenAnimation component.
 * RegisterTweenTypes is the way in and runs the four describers in turn. Types and members are
 * registered under string names that are written out here, so renaming a C++ member leaves its
 * registered name as it was. A Defaults call belongs to the method or function registered just
 * before it, so the two must stay next to each other.
 */
#include "platform/anim/Types.h"

#include "platform/anim/tween/TweenAnimation.h"
#include "platform/anim/tween/Tweens.h"
#include "platform/render/materials/Material.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {
namespace {

// The names are not paired with enum values one by one. They are counted up from Ease::InSine, so
// the enum must list the curves in this order, each as In, Out, InOut. Sine takes InSine + 0 to 2,
// Quad + 3 to 5, and the ten curves before Flash use up 30 values. A value inserted into the enum
// would shift the names after it.
void DescribeEases(TypeRegistry& types) {
  auto eases = types.Enum<Ease>("Engine.Ease", {{"Unset", Ease::Unset}, {"Linear", Ease::Linear}});
  int number = static_cast<int>(Ease::InSine);
  for (const std::string curve : {"Sine", "Quad", "Cubic", "Quart", "Quint", "Expo", "Circ",
                                  "Elastic", "Back", "Bounce", "Flash"}) {
    // Flash alone has a plain constant besides its three sides. It comes first, at InSine + 30,
    // and moves InFlash to + 31. The test is made only at the start of a curve, so with
    // Ease::Flash at another place the plain name would be left out or the later names would be
    // shifted.
    if (number == static_cast<int>(Ease::Flash)) {
      eases.Constant("Flash", number++);
    }
    for (const char* side : {"In", "Out", "InOut"}) {
      // The joined name is a temporary that lives until the end of this statement, so the pointer
      // is good only during the call.
      eases.Constant((side + curve).c_str(), number++);
    }
  }
}

void DescribeHandles(TypeRegistry& types) {
  types.Enum<LoopType>("Engine.LoopType",
                       {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}});
  // A pointer to a member function carries no default arguments, so they are given again here and
  // have to be kept in step with the declarations. They fill the last parameters: Restart has two,
  // true and -1.
  types.Class<Tween, Bindable>("Engine.Tween")
      .Method("SetEase", &Tween::SetEase)
      .Method("SetRelative", &Tween::SetRelative)
      .Defaults(true)
      .Method("SetSnapping", &Tween::SetSnapping)
      .Defaults(true)
      .Method("SetDelay", &Tween::SetDelay)
      .Method("SetLoops", &Tween::SetLoops)
      .Defaults(LoopType::Restart)
      .Method("SetAutoKill", &Tween::SetAutoKill)
      .Method("SetIgnoreTimeScale", &Tween::SetIgnoreTimeScale)
      .Method("SetTarget", &Tween::SetTarget)
      .Method("SetId", &Tween::SetId)
      .Method("OnUpdate", &Tween::OnUpdate)
      .Method("OnComplete", &Tween::OnComplete)
      .Method("Play", &Tween::Play)
      .Method("PlayForward", &Tween::PlayForward)
      .Method("PlayBackwards", &Tween::PlayBackwards)
      .Method("Pause", &Tween::Pause)
      .Method("Restart", &Tween::Restart)
      .Defaults(true, -1.0f)
      .Method("Rewind", &Tween::Rewind)
      .Defaults(true)
      .Method("Complete", &Tween::Complete)
      .Defaults(true)
      .Method("Kill", &Tween::Kill)
      .Defaults(false)
      .Method("IsActive", &Tween::IsActive)
      .Method("IsPlaying", &Tween::IsPlaying)
      .Method("IsComplete", &Tween::IsComplete)
      .Method("Duration", &Tween::Duration)
      .Method("Elapsed", &Tween::Elapsed);
  // Sequence has Tween as its registered base, so only what it adds is listed.
  types.Class<Sequence, Tween>("Engine.Sequence")
      .Method("Append", &Sequence::Append)
      .Method("AppendInterval", &Sequence::AppendInterval)
      .Method("AppendCallback", &Sequence::AppendCallback)
      .Method("Join", &Sequence::Join);
}

void DescribeTweens(TypeRegistry& types) {
  // The defaults repeat those in Tweens.h: resolution 10, snapping false, withCallbacks true and
  // complete false. A change there must be made here too, or scripts and C++ callers get different
  // behaviour from the same call.
  types.Statics("Engine.Tweens")
      .Static("Value",
              [](float from, float to, float duration, const Callback<void(float)>& set) {
                // `To` deduces its value type from `to` alone, because its accessor parameters
                // take no part in deduction; that is why a lambda and a Callback can be passed as
                // they are. The getter answers with the fixed `from`. The null owner means that no
                // object's end stops the calls to `set`.
                return Tweens::To(
                    nullptr, [from] { return from; }, set, to, duration);
              })
      .Static("Move", &Tweens::Move)
      .Static("LocalMove", &Tweens::LocalMove)
      .Static("Scale", &Tweens::Scale)
      .Static("LocalRotate", &Tweens::LocalRotate)
      .Static("Path", &Tweens::Path)
      .Defaults(10)
      .Static("LocalPath", &Tweens::LocalPath)
      .Defaults(10)
      .Static("Jump", &Tweens::Jump)
      .Defaults(false)
      .Static("LocalJump", &Tweens::LocalJump)
      .Defaults(false)
      .Static("MaterialColor", &Tweens::MaterialColor)
      .Static("NewSequence", &Tweens::NewSequence)
      .Static("Play", &Tweens::Play)
      .Static("Pause", &Tweens::Pause)
      .Static("Complete", &Tweens::Complete)
      .Defaults(true)
      .Static("Kill", &Tweens::Kill)
      .Defaults(false)
      .Static("ActiveCount", &Tweens::ActiveCount);
}

void DescribeTweenAnimation(TypeRegistry& types) {
  using T = TweenAnimation;
  // Restart is registered twice under one name. The lambda calls it without arguments, which
  // leaves its defaults to the compiler and suits a listener that has none to give; the second
  // entry takes the method with its full parameter list. `tween` has a getter and no setter.
  types.Class<T, Behaviour>("Engine.TweenAnimation")
      .Field("property", &T::property, Lua | Stored)
      .Field("endValue", &T::endValue, Lua | Stored)
      .Field("duration", &T::duration, Lua | Stored)
      .Field("delay", &T::delay, Lua | Stored)
      .Field("easeType", &T::easeType, Lua | Stored)
      .Field("loops", &T::loops, Lua | Stored)
      .Field("loopType", &T::loopType, Lua | Stored)
      .Field("isRelative", &T::isRelative, Lua | Stored)
      .Field("isFrom", &T::isFrom, Lua | Stored)
      .Field("isIndependentUpdate", &T::isIndependentUpdate, Lua | Stored)
      .Field("autoPlay", &T::autoPlay, Lua | Stored)
      .Field("autoKill", &T::autoKill, Lua | Stored)
      .Field("isValid", &T::isValid, Lua | Stored)
      .Field("isAllowPlay", &T::isAllowPlay, Lua | Stored)
      .Field("id", &T::id, Lua | Stored)
      .Field("onComplete", &T::onComplete, Lua | Stored)
      .Property("tween", &T::GetTween)
      .Method("CreateTween", &T::CreateTween)
      .Method("Play", &T::Play, Lua | Listener)
      .Method("PlayBackwards", &T::PlayBackwards, Lua | Listener)
      .Method("Pause", &T::Pause, Lua | Listener)
      .Method(
          "Restart", [](T& self) { self.Restart(); }, Lua | Listener)
      .Method("Restart", &T::Restart)
      .Method("Rewind", &T::Rewind, Lua | Listener)
      .Method("Complete", &T::Complete, Lua | Listener)
      .Method("Kill", &T::Kill, Lua | Listener)
      .Method("PlayById", &T::PlayById, Lua | Listener)
      .Method("PlayBackwardsById", &T::PlayBackwardsById, Lua | Listener)
      .Method("RestartById", &T::RestartById, Lua | Listener);
}

}  // namespace

// The enums are described before the handles that take them, and the handles before the functions
// that return them.
void RegisterTweenTypes(TypeRegistry& types) {
  DescribeEases(types);
  DescribeHandles(types);
  DescribeTweens(types);
  DescribeTweenAnimation(types);
}

}  // namespace gannet
