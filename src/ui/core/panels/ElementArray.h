#pragma once

#include <algorithm>
#include "platform/scene/Behaviour.h"

namespace gannet {

// The kinds of element that a panel keeps. The last two have no array.
enum XUIElementType : int {
  Type_Canvas,
  Type_CanvasGroup,
  Type_Button,
  Type_Text,
  Type_Image,
  Type_RawImage,
  Type_Toggle,
  Type_ScrollRect,
  Type_ReelScrollRect,
  Type_InputField,
  Type_Slider,
  Type_HorizontalOrVerticalLayoutGroup,
  Type_GridLayoutGroup,
  Type_RectTransform,
  Type_ImageSwitcher,
  Type_AnimationText,
  Type_Effect,
  Type_UI,
  Type_Struct = 100,
  Type_Object = 101,
};

// A panel's elements of one kind, by item id. A slot whose element was destroyed stays taken, so
// that an id which a script still holds never comes to mean another element.
template <class T>
using ElementArray = std::vector<Ref<T>>;

// A number that a template may put on an element for its scripts.
class XUIElementId : public Behaviour {
public:
  int id = 0;
};

}  // namespace gannet
