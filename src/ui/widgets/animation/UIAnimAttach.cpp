/*
 * Builds the tweens that show or hide a node and strings them together in sequences. AnimAttach
 * picks a builder by the type number. Fades, scales and moves first put the node into its starting
 * state and then return the tween towards the other state, so the node changes at once, before the
 * tween has run. A caller can hand the result to SequenceAttach.
 */
#include "ui/widgets/animation/UIAnimAttach.h"

#include "platform/anim/tween/Tweens.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/tweens/UiTweens.h"

namespace gannet {

namespace {

constexpr float SHORT_SECONDS = 0.2f;
constexpr float SPRING_SECONDS = 0.15f;
constexpr float MOVE_SECONDS = 0.5f;
const Vector3 FULL_SIZE(1);

TweenPtr Fade(GameObject& node, bool shows, float from, float to, float seconds, Ease ease) {
  // With no value above 0, which includes the defaults, it fades between 0 and 1 in 0.2 seconds.
  if (!(from > 0 || to > 0 || seconds > 0)) {
    from = 0;
    to = 1;
    seconds = SHORT_SECONDS;
  }
  const Ref<CanvasGroup> group = node.GetOrAddComponent<CanvasGroup>();
  // Hiding runs the same range backwards: with 0 and 1 it starts at 1 and ends at 0.
  group->SetAlpha(shows ? from : to);
  const TweenPtr tween = UiTweens::Fade(*group, shows ? to : from, seconds);
  tween->SetEase(ease);
  return tween;
}

// `hidden` is the scale of the node when it is out of sight: (0, 0, 1) shrinks it to a point, (1,
// 0, 1) to a flat line.
TweenPtr Scale(Transform& transform, bool shows, Vector3 hidden) {
  transform.SetLocalScale(shows ? hidden : FULL_SIZE);
  return Tweens::Scale(transform, shows ? FULL_SIZE : hidden, SHORT_SECONDS);
}

// Swells from 1 to 1.1 and back in 0.3 seconds. It has no direction, so isForward plays no part.
TweenPtr Spring(Transform& transform) {
  transform.SetLocalScale(FULL_SIZE);
  const std::shared_ptr<Sequence> sequence = UIAnimAttach::SequenceCreate();
  for (const Vector3& scale : {Vector3(1.1f, 1.1f, 1), FULL_SIZE}) {
    sequence->Append(Tweens::Scale(transform, scale, SPRING_SECONDS)->SetEase(Ease::OutQuad));
  }
  return sequence;
}

TweenPtr Move(Ref<RectTransform> rect, bool shows, Vector2 way) {
  const Vector2 home = rect->GetAnchoredPosition();
  const TweenPtr tween = UiTweens::AnchoredMove(*rect, shows ? way : -way, MOVE_SECONDS);
  tween->SetRelative().SetEase(Ease::OutQuad);
  if (shows) {
    // Starting one `way` before home lets the relative move end at home: with home (0, 0) and way
    // (100, 0), x runs from -100 to 0.
    rect->SetAnchoredPosition(home - way);
  } else {
    // Once hidden, the rect goes back home, so that the next call reads the true home and not the
    // place where this move ended. The rect may be gone by then.
    tween->OnComplete([rect, home] {
      if (rect) {
        rect->SetAnchoredPosition(home);
      }
    });
  }
  return tween;
}

}  // namespace

TweenPtr UIAnimAttach::AnimAttach(GameObject& node, int animType, bool isForward, float param1,
                                  float param2, float param3) {
  switch (animType) {
    case FADE:
      return Fade(node, isForward, param1, param2, param3, Ease::Unset);
    case LINEAR_FADE:
      return Fade(node, isForward, param1, param2, param3, Ease::Linear);
    case SCALE:
      return Scale(node.GetTransform(), isForward, {0, 0, 1});
    case VERTICAL_SCALE:
      return Scale(node.GetTransform(), isForward, {1, 0, 1});
    case SPRING:
      return Spring(node.GetTransform());
    case MOVE:
      return Move(node.GetComponent<RectTransform>(), isForward, {param1, param2});
    default:
      return nullptr;
  }
}

std::shared_ptr<Sequence> UIAnimAttach::SequenceCreate() {
  return Tweens::NewSequence();
}

// Append puts the tween after the end of the sequence, Join lets it run beside the last one added.
// A null tween or another apdType leaves the sequence unchanged.
std::shared_ptr<Sequence> UIAnimAttach::SequenceAttach(Sequence* squ, Tween* join, int apdType) {
  const std::shared_ptr<Sequence> sequence = squ ? Share(squ) : SequenceCreate();
  if (join && apdType == JOIN) {
    sequence->Join(*join);
  } else if (join && apdType == APPEND) {
    sequence->Append(*join);
  }
  return sequence;
}

Ref<TweenAnimation> UIAnimAttach::DOTweenAnimationCreate(GameObject& node) {
  const Ref<TweenAnimation> animation = node.AddComponent<TweenAnimation>();
  animation->isValid = true;
  animation->onComplete.AddListener([animation] { Destroy(animation); });
  return animation;
}

}  // namespace gannet
