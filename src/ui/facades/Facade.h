#pragma once

#include "ui/core/panels/XUI.h"

// What all element facades stand on. A facade is a class of static operations, each of which names
// an element by its panel's id and its own, and is a line or two:
//
//   static Slider* Get(int uiId, int itemId) {
//     return FindElement(uiId, itemId, &XUI::sliders, "Slider");
//   }
//   void XUISlider::SetValue(int uiId, int itemId, float value) {
//     IfFound(Get(uiId, itemId), &Slider::SetValue, value);
//   }
//   float XUISlider::GetValue(int uiId, int itemId) {
//     return IfFound(Get(uiId, itemId), &Slider::GetValue);
//   }

namespace gannet {

void LogMissingElement(const char* kind, int uiId, int itemId);

// Null when the panel or the element is missing. Only an id outside the array is logged, with
// `kind` as the word for the element.
template <class T>
T* FindElement(int uiId, int itemId, ElementArray<T> XUI::*array, const char* kind) {
  const XUI* ui = XUI::GetUI(uiId);
  if (!ui) {
    return nullptr;
  }
  if (!InRange(ui->*array, itemId)) {
    LogMissingElement(kind, uiId, itemId);
    return nullptr;
  }
  return (ui->*array)[itemId];
}

// Another component on the element's object; null when either is missing.
template <class T>
T* Companion(const Component* element) {
  return element ? element->GetComponent<T>().Get() : nullptr;
}

void LogMissingCompanion(const char* kind);

// The same, but its absence is logged, with `kind` as the word for it.
template <class T>
T* ExpectedCompanion(const Component* element, const char* kind) {
  T* companion = Companion<T>(element);
  if (!companion) {
    LogMissingCompanion(kind);
  }
  return companion;
}

// The same, but a missing companion is added.
template <class T>
T* EnsureCompanion(const Component* element) {
  return element ? element->GetGameObject().GetOrAddComponent<T>().Get() : nullptr;
}

// Calls a method of the element, or a function that takes it first, or reads a field. Without an
// element the result is the neutral one: zero, false, empty, null or the identity.
template <class T, class Operation, class... A>
auto IfFound(T* element, Operation operation, A&&... arguments) {
  using Result = std::remove_cvref_t<std::invoke_result_t<Operation, T&, A...>>;
  return element ? Result(std::invoke(operation, *element, std::forward<A>(arguments)...))
                 : Result();
}

inline void SetElementActive(const Component& element, bool active) {
  element.GetGameObject().SetActive(active);
}

// Copies an element beside itself, at its parent's origin, and gives the copy's item id; -1 without
// an element.
int InstantiateElement(int uiId, Component* element, XUIElementType type);

// A `deleteType` of 1 hides the element, and 2 destroys it and frees its id. A bad id is not
// logged.
template <class T>
void DeleteElement(int uiId, int itemId, ElementArray<T> XUI::*array, int deleteType) {
  constexpr int BY_HIDING = 1;
  constexpr int BY_DESTROYING = 2;
  XUI* ui = XUI::GetUI(uiId);
  const T* element = ui && InRange(ui->*array, itemId) ? (ui->*array)[itemId].Get() : nullptr;
  if (element && deleteType == BY_DESTROYING) {
    Destroy(&element->GetGameObject());
    (ui->*array)[itemId] = nullptr;
  } else if (element && deleteType == BY_HIDING) {
    SetElementActive(*element, false);
  }
}

// For elements that come and go with the world: here the slot of a destroyed one is free too.
template <class T>
int StoreInFreeSlot(ElementArray<T>& array, T& element) {
  std::ranges::replace_if(array, &Ref<T>::IsStale, Ref<T>());
  return XUI::AddUIElementToArray(array, element);
}

}  // namespace gannet
