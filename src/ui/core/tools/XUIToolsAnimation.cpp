/*
 * Starts and stops animations on skeletons and Animation components found from a transform. The
 * track functions go to the world skeleton and set its tracks, with a list's position as the track
 * number. SetLive2dPlayAnim takes another path: FindSkeleton chooses between a canvas and a world
 * skeleton, and PlayOnceThenLoop queues two animations there. No state is kept here between calls,
 * and without a skeleton a call does nothing.
 */
#include "platform/anim/clips/Animation.h"
#include "platform/anim/skeleton/SkeletonAnimation.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/ui/skeleton/SkeletonGraphic.h"
#include "ui/core/tools/XUITools.h"

namespace gannet {

namespace {

SkeletonAnimation* WorldSkeleton(const Transform* transform) {
  return transform ? transform->GetComponentInChildren<SkeletonAnimation>().Get() : nullptr;
}

SkeletonState* TracksOf(const Transform* transform) {
  SkeletonAnimation* skeleton = WorldSkeleton(transform);
  return skeleton ? skeleton->GetAnimationState() : nullptr;
}

// An empty name goes to SetEmptyAnimation, so no animation is looked up under it. The entry is
// returned for callers that adjust it.
TrackEntry& PlayOrEmpty(SkeletonState& tracks, int track, std::string_view name, bool loop) {
  return name.empty() ? tracks.SetEmptyAnimation(track) : tracks.SetAnimation(track, name, loop);
}

using Reach = XUITools::Reach;

template <class Variant>
SkeletonHost* FindVariant(const Transform& transform, Reach reach) {
  return (reach == Reach::Own ? transform.GetComponent<Variant>()
                              : transform.GetComponentInChildren<Variant>(reach == Reach::All))
      .Get();
}

// Scripts name the same animations for skeletons of which only some have them.
template <class Play>
void PlayWhatExists(const Transform* transform, Play play) {
  // The try covers the whole callback: when the second of three names in a list throws, the first
  // stays set and the third is not reached.
  try {
    if (SkeletonState* tracks = TracksOf(transform)) {
      play(*tracks);
    }
  } catch (const Exception&) {
  }
}

}  // namespace

void XUITools::SetSpineAnimation(Transform* trans, std::string_view animName, bool loop,
                                 bool endStart) {
  SkeletonAnimation* skeleton = WorldSkeleton(trans);
  if (!skeleton || !skeleton->GetAnimationState()) {
    return;
  }
  // The reset comes before the new animation, so bones for which that one has no keys do not keep
  // the old pose.
  if (endStart) {
    skeleton->GetSkeleton()->SetToSetupPose();
  }
  skeleton->GetAnimationState()->SetAnimation(0, animName, loop);
}

void XUITools::PlaySpineAnimation(Transform* tf, const std::vector<std::string>& animList,
                                  const std::vector<bool>& loopList) {
  for (int track = 0; InRange(animList, track); ++track) {
    // `loopList` may be shorter: with three names and {true}, track 0 loops while tracks 1 and 2
    // play once.
    PlaySpineAnimation(tf, track, animList[track], InRange(loopList, track) && loopList[track]);
  }
}

void XUITools::PlaySpineAnimation(Transform* tf, int index, std::string_view anim, bool loop) {
  if (SkeletonState* tracks = TracksOf(tf)) {
    PlayOrEmpty(*tracks, index, anim, loop);
  }
}

void XUITools::PlaySpineAnimationToEnd(Transform* tf, const std::vector<std::string>& animList) {
  SkeletonState* tracks = TracksOf(tf);
  for (int track = 0; tracks && InRange(animList, track); ++track) {
    TrackEntry& entry = PlayOrEmpty(*tracks, track, animList[track], false);
    // Moving the time to the end shows the last pose without playing up to it.
    entry.trackTime = entry.AnimationEnd();
  }
}

void XUITools::PlaySkerryLive2DAnimList(Transform* tf, const std::vector<std::string>& animList) {
  PlayWhatExists(tf, [&](SkeletonState& tracks) {
    for (int track = 0; InRange(animList, track); ++track) {
      const std::vector<std::string_view> words = Split(animList[track], " ");
      tracks.SetAnimation(track, At(words, 0), ParseBool(At(words, 1)));
    }
  });
}

void XUITools::PlaySkerryLive2DAnim(Transform* tf, int index, std::string_view name, bool loop,
                                    bool cleanAnim) {
  PlayWhatExists(tf, [&](SkeletonState& tracks) {
    cleanAnim ? tracks.SetEmptyAnimation(index) : tracks.SetAnimation(index, name, loop);
  });
}

float XUITools::SetLive2dPlayAnim(Transform* trans, std::string_view animName,
                                  std::string_view defalutAnim, bool inChildren,
                                  std::string_view component, bool tryOther) {
  return PlayOnceThenLoop(
      FindSkeleton(trans, inChildren ? Reach::Active : Reach::Own, component, tryOther), animName,
      defalutAnim);
}

SkeletonHost* XUITools::FindSkeleton(const Transform* trans, Reach reach,
                                     std::string_view component, bool tryOther) {
  // Another component name finds nothing, even with `tryOther`.
  if (!trans || (component != CANVAS_SKELETON && component != SCENE_SKELETON)) {
    return nullptr;
  }
  SkeletonHost* wanted = FindVariant<SkeletonGraphic>(*trans, reach);
  SkeletonHost* other = FindVariant<SkeletonAnimation>(*trans, reach);
  // After the swap `wanted` is the kind asked for. If SCENE_SKELETON is asked for and there is
  // just a SkeletonGraphic, `tryOther` decides between that graphic and null.
  if (component == SCENE_SKELETON) {
    std::swap(wanted, other);
  }
  return !wanted && tryOther ? other : wanted;
}

float XUITools::PlayOnceThenLoop(SkeletonHost* skeleton, std::string_view animName,
                                 std::string_view defalutAnim) {
  SkeletonState* tracks = skeleton ? skeleton->GetAnimationState() : nullptr;
  if (!tracks) {
    return 0;
  }
  // The tracks are cleared before the names are looked up, so when neither exists they stay empty
  // and the result is 0.
  tracks->ClearTracks();
  const SkeletonClip* first = skeleton->FindAnimation(animName);
  const float duration = first ? first->duration : 0;
  if (first) {
    tracks->AddAnimation(0, animName, false, 0);
  }
  // After a first clip of duration 1.5 the default goes on track 1 with a delay of 1.5; without a
  // first clip it goes on track 0 with no delay.
  if (skeleton->FindAnimation(defalutAnim)) {
    tracks->AddAnimation(first ? 1 : 0, defalutAnim, true, duration);
  }
  return duration;
}

void XUITools::PlayAnim(Transform& trans, std::string_view pName) {
  if (Animation* animation = trans.GetComponent<Animation>()) {
    // Stopping first makes a clip that is already running start over, and Sample applies its pose
    // now, not at the next update.
    animation->Stop();
    animation->Play(pName);
    animation->Sample();
  }
}

void XUITools::StopAnim(Transform& trans) {
  if (const Ref<Animation> animation = trans.GetComponent<Animation>()) {
    animation->Stop();
  }
}

}  // namespace gannet
