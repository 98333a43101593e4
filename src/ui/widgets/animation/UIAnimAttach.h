#pragma once

#include "platform/anim/tween/Sequence.h"
#include "platform/anim/tween/TweenAnimation.h"

namespace gannet {

// Makes the tweens that show and hide panels and elements, and chains them.
class UIAnimAttach {
public:
  enum AnimType : int {
    FADE = 100,  // from param1 to param2 in param3 seconds; from 0 to 1 when none is above 0
    LINEAR_FADE = 101,
    SCALE = 200,
    VERTICAL_SCALE = 201,
    SPRING = 205,
    MOVE = 301,  // by (param1, param2)
  };
  enum AppendType : int { APPEND = 1, JOIN = 2 };

  // Forward is the motion that shows the node. Null for an unknown type.
  static TweenPtr AnimAttach(GameObject& node, int animType, bool isForward, float param1 = 0,
                             float param2 = 0, float param3 = 0);

  static std::shared_ptr<Sequence> SequenceCreate();
  // Without a sequence it makes one.
  static std::shared_ptr<Sequence> SequenceAttach(Sequence* squ, Tween* join, int apdType);

  // The component removes itself when its tween has completed.
  static Ref<TweenAnimation> DOTweenAnimationCreate(GameObject& node);
};

}  // namespace gannet
