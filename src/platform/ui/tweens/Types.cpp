/*
 * Puts the UI tween factories into a type registry as static functions, callable by name without
 * an instance.
 */
#include "platform/ui/tweens/Types.h"

#include "platform/types/TypeRegistry.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/text/Text.h"
#include "platform/ui/tweens/UiTweens.h"

namespace gannet {

void RegisterUiTweenTypes(TypeRegistry& types) {
  // "Fade" is entered twice under one name. Pick spells out the parameter list, since
  // &UiTweens::Fade alone is ambiguous between the overloads.
  types.Statics("Engine.UiTweens")
      .Static("AnchoredMove", &UiTweens::AnchoredMove)
      .Static("SizeDelta", &UiTweens::SizeDelta)
      .Static("Tint", &UiTweens::Tint)
      .Static("Fade", Pick<Graphic&, float, float>(&UiTweens::Fade))
      .Static("Fade", Pick<CanvasGroup&, float, float>(&UiTweens::Fade))
      .Static("Write", &UiTweens::Write);
}

}  // namespace gannet
