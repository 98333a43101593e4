/*
 * Describes two behaviours to the type registry by name: the blender through its methods, the
 * random-start player through its fields. Names, defaults and overloads are spelled out by hand,
 * so a change to either interface has to be repeated here.
 */
#include "world/animation/Types.h"

#include "platform/types/TypeRegistry.h"
#include "world/animation/AnimationBlender.h"
#include "world/animation/RandomTimePlayAnimator.h"

namespace gannet {

void RegisterWorldAnimationTypes(TypeRegistry& types) {
  using B = AnimationBlender;
  // A member pointer does not carry the default arguments of its declaration, so Defaults repeats
  // them for the last parameters of the method above it: FadeIn's two zeros are priority and key,
  // while layer and time stay required. Pick selects one IsPlaying overload by its parameter type,
  // since the bare name would be ambiguous.
  types.Class<B, Behaviour>("AnimationBlender")
      .Method("InitMaxLayer", &B::InitMaxLayer)
      .Method("PlayAnimation", &B::PlayAnimation)
      .Defaults(0, 0, 0, 0.0f)
      .Method("PlayAnimationQueue", &B::PlayAnimationQueue)
      .Defaults(0, 0, 0)
      .Method("FadeIn", &B::FadeIn)
      .Defaults(0, 0)
      .Method("FadeInQueue", &B::FadeInQueue)
      .Defaults(0, 0)
      .Method("FadeOut", &B::FadeOut)
      .Method("FadeOutByKey", &B::FadeOutByKey)
      .Method("FadeOutByName", &B::FadeOutByName)
      .Method("Stop", &B::Stop)
      .Defaults(0)
      .Method("StopByKey", &B::StopByKey)
      .Defaults(0)
      .Method("StopByKeyAndName", &B::StopByKeyAndName)
      .Method("StopByName", &B::StopByName)
      .Method("HasAnimation", &B::HasAnimation)
      .Method("IsPlaying", Pick<int>(&B::IsPlaying))
      .Defaults(0)
      .Method("IsPlaying", Pick<std::string_view>(&B::IsPlaying))
      .Method("GetPlayingAnimationKey", &B::GetPlayingAnimationKey)
      .Method("GetAnimationNameByKey", &B::GetAnimationNameByKey)
      .Method("GetPlayingAnimationName", &B::GetPlayingAnimationName)
      .Method("GetPlayingAnimationLength", &B::GetPlayingAnimationLength)
      .Method("GetAnimationTime", &B::GetAnimationTime)
      .Method("SetAnimationSpeed", &B::SetAnimationSpeed)
      .Method("UpdateFade", &B::UpdateFade);
  types.Class<RandomTimePlayAnimator, Behaviour>("RandomTimePlayAnimator")
      .Field("animationName", &RandomTimePlayAnimator::animationName, Stored)
      .Field("dest_animation", &RandomTimePlayAnimator::dest_animation, Stored)
      .Field("dest_animator", &RandomTimePlayAnimator::dest_animator, Stored);
}

}  // namespace gannet
