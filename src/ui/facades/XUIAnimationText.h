#pragma once

#include "platform/base/Color.h"
#include "ui/facades/Facade.h"

namespace gannet {

// The facade of a panel's floating texts. Their array holds the templates and the copies alike.
class XUIAnimationText {
public:
  static AnimationText* GetAnimationText(int uiId, int animationTextId);

  // Each copies a template, and gives the copy's id or -1.
  static int Add(int uiId, int animationTextId, bool followTarget, Transform* target, float height);
  static int AddAnimationText(int uiId, int animationTextId, Transform* target, float height,
                              bool followTarget);
  static void RemoveAnimationText(int uiId, int animationTextId);

  // Enabling forgets the target, so the text stays where it is until it gets another.
  static void SetAnimationTextEnable(int uiId, int animationTextId, bool b);
  // A target also enables it.
  static void ChangeTargetAndHeight(int uiId, int animationTextId, Transform* target, float height);

  static void Create(int uiId, int animationTextId, std::string_view text, float scale,
                     std::string_view sprName);
  static void Create(int uiId, int animationTextId, std::string_view text, Color c, float scale,
                     std::string_view sprName);
  static void Create(int uiId, int animationTextId, std::string_view text, Color c1, Color c2,
                     float scale, std::string_view sprName);
};

}  // namespace gannet
