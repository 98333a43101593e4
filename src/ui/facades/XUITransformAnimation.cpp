/*
 * Drives the animation of panel elements: animators, clip players, and skeletons in the scene or
 * on a canvas. Functions that take ids resolve them through Element, then act on a component of
 * the element itself or, for skeletons and renderers, on what they find below it. Clips start
 * through PlayFrom, and much of the direct work on skeletons goes through FindSkeleton; sequences
 * are left to XUITools. Nothing is stored here between calls, so speeds, loop flags and tracks
 * live in the components.
 */
#include "platform/anim/animator/Animator.h"
#include "platform/anim/clips/Animation.h"
#include "platform/anim/skeleton/BoneFollower.h"
#include "platform/anim/skeleton/SkeletonAnimation.h"
#include "platform/render/materials/Material.h"
#include "platform/render/particles/ParticleSystemRenderer.h"
#include "platform/render/renderers/SpriteRenderer.h"
#include "platform/ui/skeleton/SkeletonGraphic.h"
#include "ui/core/tools/XUITools.h"
#include "ui/facades/XUITransform.h"

namespace gannet {
namespace {

constexpr auto Element = &XUITransform::CheckTransform;

// Counting from 1 gives FLOAT 2, INTEGER 3 and TRIGGER 4, and leaves 0 free for PlayAnimator to
// mean that there is no animator.
enum ParameterKind { BOOLEAN = 1, FLOAT, INTEGER, TRIGGER };

// part is a share of the clip: 0 is its start, 0.5 the middle, 1 the end. The time is set after
// Stop, so that stopping cannot rewind it, and Sample applies the pose now instead of at the next
// update.
void PlayFrom(Animation& player, std::string_view name, float part) {
  player.Stop();
  IfFound(player.GetState(name).get(), &AnimationState::SetNormalizedTime, part);
  player.Play(name);
  player.Sample();
}

// Null also for a skeleton without data.
template <class T>
T* FindSkeleton(const Transform* root) {
  T* found = root ? root->GetComponentInChildren<T>(true).Get() : nullptr;
  // Just the first skeleton found is tested. If it has no state the result is null, even when
  // another one below root has.
  return found != nullptr && found->GetAnimationState() != nullptr ? found : nullptr;
}

// Drops mesh renderers, among others; SetSpineAnimationRenderColor adds those back itself.
std::vector<Ref<Renderer>> SpritesAndParticles(const Transform& root) {
  std::vector<Ref<Renderer>> found = root.GetComponentsInChildren<Renderer>(true);
  std::erase_if(found, [](const Ref<Renderer>& one) {
    return !one.As<SpriteRenderer>() && !one.As<ParticleSystemRenderer>();
  });
  return found;
}

}  // namespace

void XUITransformMotion::SetAnimatorState(int uiId, int tranformId, bool b) {
  IfFound(Companion<Animator>(Element(uiId, tranformId)), &Animator::SetEnabled, b);
}

void XUITransformMotion::SetAnimatorInteger(int uiId, int transid, Name pName, int value) {
  IfFound(Companion<Animator>(Element(uiId, transid)), &Animator::SetInteger, pName, value);
}

void XUITransformMotion::PlayAnimator(int uiId, int transid, Name pName, int layer) {
  IfFound(Companion<Animator>(Element(uiId, transid)), &Animator::Play, pName, layer, 0.0f);
}

void XUITransformMotion::PlayAnimator(int uiId, int transid, int type, Name name,
                                      const Value& val) {
  Animator* animator = Companion<Animator>(Element(uiId, transid));
  // Without an animator the switch runs on 0, which matches no case, so the cases can use the
  // pointer unchecked. An unknown type is ignored in the same way.
  switch (animator != nullptr ? type : 0) {
    case BOOLEAN:
      return animator->SetBool(name, val.AsBool());
    case FLOAT:
      return animator->SetFloat(name, val.AsFloat());
    case INTEGER:
      return animator->SetInteger(name, val.AsInt());
    case TRIGGER:
      return animator->SetTrigger(name);
  }
}

void XUITransformMotion::StopAnimation(int uiId, int transid) {
  if (Animation* player = Companion<Animation>(Element(uiId, transid))) {
    player->Stop();
  }
}

// An unknown name still stops the clip that is playing, because PlayFrom starts with Stop. The
// overload with part looks for the state first and then leaves the running clip alone.
void XUITransformMotion::PlayAnimation(int uiId, int transid, Name pName) {
  IfFound(Companion<Animation>(Element(uiId, transid)), PlayFrom, pName, 0.0f);
}

void XUITransformMotion::PlayAnimation(int uiId, int transid, Name pName, float part) {
  Animation* player = Companion<Animation>(Element(uiId, transid));
  if (player != nullptr && player->GetState(pName)) {
    PlayFrom(*player, pName, part);
  }
}

void XUITransformMotion::PlayAnimationWithScale(int uiId, int transid, Name pName,
                                                float scaleTime) {
  Animation* player = Companion<Animation>(Element(uiId, transid));
  if (const auto state = IfFound(player, &Animation::GetState, pName)) {
    // A clip that is given no time is over at once.
    state->speed = scaleTime != 0 ? state->GetLength() / scaleTime : 1;
    PlayFrom(*player, pName, scaleTime != 0 ? 0 : 1);
  }
}

float XUITransformMotion::SetLive2dPlayAnim(int uiId, int transid, Name animName, Name defalutAnim,
                                            bool inChildren, Name component, bool tryOther) {
  const auto reach = inChildren ? XUITools::Reach::All : XUITools::Reach::Own;
  return XUITools::PlayOnceThenLoop(
      XUITools::FindSkeleton(Element(uiId, transid), reach, component, tryOther), animName,
      defalutAnim);
}

void XUITransformMotion::SetSpineAnimation(int uiId, int transid, Name animName, bool loop,
                                           Name commonpent) {
  SetSpineAnimation(Element(uiId, transid), animName, loop, commonpent);
}

void XUITransformMotion::SetSpineAnimation(Transform* trans, Name animName, bool loop,
                                           Name commonpent) {
  if (auto* skeleton = FindSkeleton<SkeletonAnimation>(trans);
      skeleton && commonpent == XUITools::SCENE_SKELETON) {
    skeleton->ClearState();
    // Set before the name, because the animation starts with the loop flag as it is then.
    skeleton->loop = loop;
    skeleton->SetAnimationName(animName);
  }
  if (auto* skeleton = FindSkeleton<SkeletonGraphic>(trans);
      skeleton && commonpent == XUITools::CANVAS_SKELETON) {
    // The tracks are cleared before the name is checked, so an unknown name leaves the skeleton
    // without an animation. A known one joins the empty track 0 with no delay and starts right
    // away.
    skeleton->GetAnimationState()->ClearTracks();
    if (skeleton->FindAnimation(animName) != nullptr) {
      skeleton->GetAnimationState()->AddAnimation(0, animName, loop, 0);
    }
  }
}

void XUITransformMotion::SetSpineAnimationImmediate(int uiId, int transid, Name animName,
                                                    bool loop) {
  if (auto* skeleton = FindSkeleton<SkeletonAnimation>(Element(uiId, transid))) {
    skeleton->loop = loop;
    skeleton->SetAnimationName(animName);
    // Rebuilds the skeleton with the values just set; advancing by 0 then applies the first pose
    // without letting time pass.
    skeleton->Initialize(true);
    skeleton->Advance(0);
  }
}

void XUITransformMotion::SetSpineMaskInteraction(int uiId, int transid,
                                                 SpriteMaskInteraction type) {
  SetSpineMaskInteraction(Element(uiId, transid), type);
}

void XUITransformMotion::SetSpineMaskInteraction(Transform* trans, SpriteMaskInteraction type) {
  if (trans == nullptr) {
    return;
  }
  if (const auto skeleton = trans->GetComponentInChildren<SkeletonAnimation>(true)) {
    skeleton->maskInteraction = type;
  }
  for (const Ref<Renderer>& renderer : SpritesAndParticles(*trans)) {
    renderer->maskInteraction = type;
  }
}

void XUITransformMotion::SetSpineAnimationRenderColor(int uiId, int transid, Name propName, float r,
                                                      float g, float b) {
  const RectTransform* element = Element(uiId, transid);
  if (element == nullptr) {
    return;
  }
  const Color color{r, g, b, 1};
  if (const auto skeleton = element->GetComponentInChildren<SkeletonGraphic>(true)) {
    skeleton->SetColor(color);
  }
  std::vector<Ref<Renderer>> renderers = SpritesAndParticles(*element);
  std::ranges::copy(element->GetComponentsInChildren<MeshRenderer>(),
                    std::back_inserter(renderers));
  for (const Ref<Renderer>& renderer : renderers) {
    // Shared materials are changed in place, so other renderers that use the same material take
    // the color too. Slots without a material are skipped.
    for (const Ref<Material>& material : renderer->GetSharedMaterials()) {
      if (material) {
        material->SetColor(propName, color);
      }
    }
  }
}

void XUITransformMotion::SetSpineBoneFollowerEnable(int uiId, int transid, bool enable,
                                                    bool followRot) {
  if (BoneFollower* follower = Companion<BoneFollower>(Element(uiId, transid))) {
    follower->SetEnabled(enable);
    follower->followBoneRotation = followRot;
  }
}

void XUITransformMotion::PlaySpineAnimation(int uiId, int transid,
                                            const std::vector<std::string>& animList,
                                            const std::vector<bool>& loopList) {
  XUITools::PlaySpineAnimation(Element(uiId, transid), animList, loopList);
}

void XUITransformMotion::PlaySpineAnimation(int uiId, int transid, int index, Name anim,
                                            bool loop) {
  XUITools::PlaySpineAnimation(Element(uiId, transid), index, anim, loop);
}

void XUITransformMotion::PlaySpineAnimationToEnd(int uiId, int transid,
                                                 const std::vector<std::string>& animList) {
  XUITools::PlaySpineAnimationToEnd(Element(uiId, transid), animList);
}

void XUITransformMotion::PlayGraphicSpineAnimation(int uiId, int transid, int index, Name anim,
                                                   bool loop) {
  if (auto* skeleton = FindSkeleton<SkeletonGraphic>(Element(uiId, transid))) {
    SkeletonState& tracks = *skeleton->GetAnimationState();
    // An empty name puts an empty animation on this track and leaves the others alone. Another
    // name goes to SetAnimation without the lookup that SetSpineAnimation makes, so it must exist
    // in the skeleton.
    anim.empty() ? tracks.SetEmptyAnimation(index) : tracks.SetAnimation(index, anim, loop);
  }
}

}  // namespace gannet
