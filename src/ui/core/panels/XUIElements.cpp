/*
 * Keeps a panel's elements in one array per kind and finds them again by kind and index. A
 * constant table ties each element type to its script name, its class and a set of plain functions
 * that cast to that class and reach the matching array. Calls that bring a panel id resolve the
 * panel first, then a path or type name, and end in the member that takes a component and a type.
 * That member stores the element and gives texts and pictures their language companion. A step
 * that finds nothing turns into -1 or null instead of stopping the caller.
 */
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/text/Text.h"
#include "ui/core/effects/UIEffect.h"
#include "ui/core/panels/XUI.h"
#include "ui/facades/XUITransform.h"
#include "ui/text/localisation/MultilingualImage.h"
#include "ui/text/localisation/MultilingualText.h"
#include "ui/widgets/floating/AnimationText.h"
#include "ui/widgets/graphics/ImageSwitcher.h"
#include "ui/widgets/lists/ReelScrollRect.h"

namespace gannet {

namespace {

// One kind of element: its class, and the operations on its array whatever that class is.
struct ElementKind {
  XUIElementType type;
  std::string_view name;
  // A function, so the table can stay a compile-time constant and the class is looked up only when
  // asked for.
  const Type& (*componentClass)();
  int (*add)(XUI& ui, Component& element);
  int (*indexOf)(const XUI& ui, Component* element);
  Component* (*at)(const XUI& ui, int id);
  Value (*list)(XUI& ui);
};

// The array is a template argument, not a parameter, so the lambdas capture nothing and convert to
// the plain function pointers of the table.
template <class T, ElementArray<T> XUI::*ARRAY>
constexpr ElementKind Kind(XUIElementType type, std::string_view name) {
  constexpr bool IS_LIST = std::is_same_v<T, XUI>;
  return {type,
          name,
          &TypeOf<T>,
          [](XUI& ui, Component& element) {
            // A component of another class is turned away here, before it can reach an array.
            T* typed = dynamic_cast<T*>(&element);
            if (!typed) {
              return -1;
            }
            // With eight full slots, a ninth text grows its array to 16 and gets id 8, leaving
            // seven empty slots; a ninth child panel grows its list to 9.
            return IS_LIST ? XUI::AddUIElementToList(ui.*ARRAY, *typed)
                           : XUI::AddUIElementToArray(ui.*ARRAY, *typed);
          },
          [](const XUI& ui, Component* element) {
            // The cast gives null both for a null element and for one of another class, and the
            // search answers null with -1.
            return XUI::GetUIElementFromArray(ui.*ARRAY, dynamic_cast<T*>(element));
          },
          [](const XUI& ui, int id) -> Component* {
            // Null can also come from an id in range, because arrays grow ahead of their use and
            // keep empty slots.
            return InRange(ui.*ARRAY, id) ? (ui.*ARRAY)[id].Get() : nullptr;
          },
          [](XUI& ui) {
            return IS_LIST ? ToValue(ui.*ARRAY)
                           : Value::OfView(TypeOf<ElementArray<T>>(), &(ui.*ARRAY), &ui);
          }};
}

// The names are what callers pass as `typeStr`, so changing one breaks those calls; note that
// `UIEffect` goes by "Effect" and `XUI` by "UI". Arrays without a row here, such as `headbars` and
// `raycasters`, can't be reached by type or name.
constexpr ElementKind KINDS[] = {
    Kind<Canvas, &XUI::panels>(Type_Canvas, "Canvas"),
    Kind<CanvasGroup, &XUI::widgets>(Type_CanvasGroup, "CanvasGroup"),
    Kind<Button, &XUI::buttons>(Type_Button, "Button"),
    Kind<Text, &XUI::labels>(Type_Text, "Text"),
    Kind<Image, &XUI::images>(Type_Image, "Image"),
    Kind<RawImage, &XUI::textures>(Type_RawImage, "RawImage"),
    Kind<Toggle, &XUI::toggles>(Type_Toggle, "Toggle"),
    Kind<ScrollRect, &XUI::scrollViews>(Type_ScrollRect, "ScrollRect"),
    Kind<ReelScrollRect, &XUI::loopScrollViews>(Type_ReelScrollRect, "ReelScrollRect"),
    Kind<InputField, &XUI::inputFields>(Type_InputField, "InputField"),
    Kind<Slider, &XUI::sliders>(Type_Slider, "Slider"),
    Kind<HorizontalOrVerticalLayoutGroup, &XUI::layoutLists>(Type_HorizontalOrVerticalLayoutGroup,
                                                             "HorizontalOrVerticalLayoutGroup"),
    Kind<GridLayoutGroup, &XUI::grids>(Type_GridLayoutGroup, "GridLayoutGroup"),
    Kind<RectTransform, &XUI::rectTransforms>(Type_RectTransform, "RectTransform"),
    Kind<ImageSwitcher, &XUI::imageSwitchers>(Type_ImageSwitcher, "ImageSwitcher"),
    Kind<UIEffect, &XUI::particleRenders>(Type_Effect, "Effect"),
    Kind<AnimationText, &XUI::animationText>(Type_AnimationText, "AnimationText"),
    Kind<XUI, &XUI::childList>(Type_UI, "UI"),
};

// Null for a type without a row, so callers check before they use the result.
const ElementKind* KindOf(XUIElementType type) {
  const auto* kind = std::ranges::find(KINDS, type, &ElementKind::type);
  return kind == std::end(KINDS) ? nullptr : kind;
}

// The match is exact, including upper and lower case.
const ElementKind* KindNamed(std::string_view name) {
  const auto* kind = std::ranges::find(KINDS, name, &ElementKind::name);
  return kind == std::end(KINDS) ? nullptr : kind;
}

// Must run only after the element was stored under `type`: the static cast to `Text` relies on the
// checked cast made while adding.
void AddLanguageCompanion(Component& element, XUIElementType type) {
  if (type == Type_Text) {
    MultilingualText::Accompany(static_cast<Text&>(element));
  } else if (type == Type_Image) {
    // Adding a known element comes through here again, and asking for an existing companion first
    // keeps it from getting a second one.
    element.GetGameObject().GetOrAddComponent<MultilingualImage>();
  } else if (type == Type_RawImage) {
    element.GetGameObject().GetOrAddComponent<MultilingualRawImage>();
  }
}

}  // namespace

int XUI::AddUIElement(Component* c, XUIElementType eleType) {
  const ElementKind* kind = KindOf(eleType);
  const int itemId = c && kind ? kind->add(*this, *c) : -1;
  if (itemId >= 0) {
    AddLanguageCompanion(*c, eleType);
  }
  return itemId;
}

// The path starts at the panel's own transform. A node without the wanted component passes null
// on, which ends as -1.
int XUI::AddUIElement(std::string_view objPath, XUIElementType eleType) {
  const Ref<Transform> node = GetTransform().Find(objPath);
  const Type* type = GetUIClassType(eleType);
  return node && type ? AddUIElement(node->GetGameObject().GetComponent(*type), eleType) : -1;
}

int XUI::AddUIElement(int uiId, Component* c, std::string_view typeStr) {
  XUI* ui = GetUI(uiId);
  const ElementKind* kind = KindNamed(typeStr);
  return ui && kind ? ui->AddUIElement(c, kind->type) : -1;
}

int XUI::AddUIElement(int uiId, std::string_view objPath, XUIElementType eleType) {
  XUI* ui = GetUI(uiId);
  return ui ? ui->AddUIElement(objPath, eleType) : -1;
}

// The type name is used twice: to pick the component on the child, and then to pick the array it
// goes into.
int XUI::AddUIElement(int uiId, int transId, std::string_view childPath, std::string_view typeStr) {
  return AddUIElement(uiId, XUITransform::GetChild(uiId, transId, childPath, typeStr), typeStr);
}

int XUI::AddTransform(int uiId, std::string_view objPath) {
  return AddUIElement(uiId, objPath, Type_RectTransform);
}

int XUI::AddText(int uiId, std::string_view objPath) {
  return AddUIElement(uiId, objPath, Type_Text);
}

int XUI::AddButton(int uiId, std::string_view objPath) {
  return AddUIElement(uiId, objPath, Type_Button);
}

int XUI::GetUIElementIds(Component* c, XUIElementType eleType) const {
  const ElementKind* kind = KindOf(eleType);
  return kind ? kind->indexOf(*this, c) : -1;
}

Component* XUI::GetUIElementById(XUIElementType type, int id) const {
  const ElementKind* kind = KindOf(type);
  return kind ? kind->at(*this, id) : nullptr;
}

Value XUI::GetUIElementArrayByType(XUIElementType type) {
  const ElementKind* kind = KindOf(type);
  return kind ? kind->list(*this) : Value();
}

// For `Type_RectTransform` the lookup asks for the base class `Transform`. The cast made while
// adding still accepts only a `RectTransform`, so a node with a plain transform gives -1.
const Type* XUI::GetUIClassType(XUIElementType type) {
  if (type == Type_RectTransform) {
    return &TypeOf<Transform>();
  }
  const ElementKind* kind = KindOf(type);
  return kind ? &kind->componentClass() : nullptr;
}

}  // namespace gannet
