/*
 * Describes the UI controls to the type registry: their enums, structs and classes, with the
 * names, accessors and usage of each member. RegisterControlTypes is the way in and runs one
 * function per family of controls. Classes name their base, whose members are described once, with
 * the base. The order of members within a class matters, because setters such as those of Slider
 * and Toggle depend on what has been set before.
 */
#include "platform/render/textures/Sprite.h"
#include "platform/types/TypeRegistry.h"
#include "platform/ui/InteractionTypes.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/controls/Scrollbar.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/text/Text.h"

// A copy takes the fields in the order of their description. Events come last, so that setting the
// others calls no listener.
namespace gannet {
namespace {

// The usage for what a user configures. Members that follow from others or describe a passing
// state, such as normalizedValue or isDragging, are described without it.
constexpr Usage SETTING = Lua | Stored;

void DescribeLooks(TypeRegistry& types) {
  using enum Selectable::Transition;
  // Each pair ties a name to its enumerator by hand, so a new transition has to be added here as
  // well.
  types.Enum<Selectable::Transition>(
      "Engine.Selectable.Transition",
      {{"None", None}, {"ColorTint", ColorTint}, {"SpriteSwap", SpriteSwap}});
  types.Struct<ColorBlock>("Engine.ColorBlock")
      .Field("normalColor", &ColorBlock::normalColor, SETTING)
      .Field("highlightedColor", &ColorBlock::highlightedColor, SETTING)
      .Field("pressedColor", &ColorBlock::pressedColor, SETTING)
      .Field("selectedColor", &ColorBlock::selectedColor, SETTING)
      .Field("disabledColor", &ColorBlock::disabledColor, SETTING)
      .Field("colorMultiplier", &ColorBlock::colorMultiplier, SETTING)
      .Field("fadeDuration", &ColorBlock::fadeDuration, SETTING);
  types.Struct<SpriteState>("Engine.SpriteState")
      .Field("highlightedSprite", &SpriteState::highlightedSprite, SETTING)
      .Field("pressedSprite", &SpriteState::pressedSprite, SETTING)
      .Field("selectedSprite", &SpriteState::selectedSprite, SETTING)
      .Field("disabledSprite", &SpriteState::disabledSprite, SETTING);
}

void DescribeButtons(TypeRegistry& types) {
  using S = Selectable;
  types.Class<S, UIBehaviour>("Engine.Selectable")
      .Property("interactable", &S::GetInteractable, &S::SetInteractable, SETTING)
      .Property("transition", &S::GetTransition, &S::SetTransition, SETTING)
      .Property("colors", &S::GetColors, &S::SetColors, SETTING)
      .Property("spriteState", &S::GetSpriteState, &S::SetSpriteState, SETTING)
      .Property("targetGraphic", &S::GetTargetGraphic, &S::SetTargetGraphic, SETTING)
      .Method("IsInteractable", &S::IsInteractable)
      .Method("Select", &S::Select, Lua | Listener);
  // Button adds just its event; its looks and its interactable setting come with Selectable.
  types.Class<Button, S>("Engine.Button").Field("onClick", &Button::onClick, SETTING);
  // activeToggle has no setter, since it is worked out from the states of the toggles in the
  // group.
  types.Class<ToggleGroup, Behaviour>("Engine.ToggleGroup")
      .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff, SETTING)
      .Property("activeToggle", &ToggleGroup::ActiveToggle);
  // On a new toggle isOn is set while there is no group yet, so Switch has no group to refuse the
  // change. When group follows, SetGroup joins an enabled toggle with its state already in place
  // and switches the others off if it is on. The other way round, switching off the group's one
  // active toggle could be undone.
  types.Class<Toggle, S>("Engine.Toggle")
      .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOn, SETTING)
      .Property("graphic", &Toggle::GetGraphic, &Toggle::SetGraphic, SETTING)
      .Property("group", &Toggle::GetGroup, &Toggle::SetGroup, SETTING)
      .Field("onValueChanged", &Toggle::onValueChanged, SETTING)
      .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify, Lua | Listener);
}

void DescribeTracks(TypeRegistry& types) {
  using enum TrackDirection;
  using T = TrackControl;
  types.Enum<TrackDirection>("Engine.TrackDirection", {{"LeftToRight", LeftToRight},
                                                       {"RightToLeft", RightToLeft},
                                                       {"BottomToTop", BottomToTop},
                                                       {"TopToBottom", TopToBottom}});
  // onValueChanged is a member of TrackControl but isn't described here. Slider and Scrollbar each
  // describe it themselves, which lets it follow their own values.
  types.Class<T, Selectable>("Engine.TrackControl")
      .Property("direction", &T::GetDirection, &T::SetDirection, SETTING)
      .Property("handleRect", &T::GetHandleRect, &T::SetHandleRect, SETTING);
  // The limits and wholeNumbers come before value because an awake slider clamps at once: a value
  // of 50 set while the maximum is still the default 1 would end up as 1, and raising the maximum
  // to 100 afterwards wouldn't bring it back. normalizedValue isn't a setting, as it follows from
  // the value and the limits.
  types.Class<Slider, T>("Engine.Slider")
      .Property("fillRect", &Slider::GetFillRect, &Slider::SetFillRect, SETTING)
      .Property("minValue", &Slider::GetMinValue, &Slider::SetMinValue, SETTING)
      .Property("maxValue", &Slider::GetMaxValue, &Slider::SetMaxValue, SETTING)
      .Property("wholeNumbers", &Slider::IsWholeNumbers, &Slider::SetWholeNumbers, SETTING)
      .Property("value", &Slider::GetValue, &Slider::SetValue, SETTING)
      .Property("normalizedValue", &Slider::GetNormalizedValue, &Slider::SetNormalizedValue)
      .Field("onValueChanged", &Slider::onValueChanged, SETTING)
      .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify, Lua | Listener);
  // The event comes after size and value here too, for the same reason as with Slider.
  types.Class<Scrollbar, T>("Engine.Scrollbar")
      .Property("size", &Scrollbar::GetSize, &Scrollbar::SetSize, SETTING)
      .Property("value", &Scrollbar::GetValue, &Scrollbar::SetValue, SETTING)
      .Field("onValueChanged", &Scrollbar::onValueChanged, SETTING)
      .Method("SetValueWithoutNotify", &Scrollbar::SetValueWithoutNotify, Lua | Listener);
}

// Makes a member of ScrollMotion look like a property of the scroll view itself. The member is a
// template argument, so the two lambdas can use it without capturing anything.
template <auto field>
void DescribeMotion(ClassBuilder<ScrollView>& view, const char* name, Usage usage = SETTING) {
  using T = std::remove_cvref_t<decltype(ScrollMotion().*field)>;
  // The setter writes straight into the view's motion and calls nothing else, so a new value has
  // no effect until the motion is next read.
  view.Property(
      name, [](ScrollView& self) { return self.motion.*field; },
      [](ScrollView& self, T value) { self.motion.*field = value; }, usage);
}

// Describes the four properties that exist once for each axis, 0 being horizontal and 1 vertical.
// The axis is a template argument so that the lambdas need no capture; the names are passed in
// because they differ in more than a number.
template <int axis>
void DescribeAxis(ClassBuilder<ScrollView>& view, const char* position, const char* bar,
                  const char* visibility, const char* spacing) {
  using V = ScrollView;
  // The position gets no SETTING: it tells where the content stands now, while the bar, its
  // visibility and its spacing are configured.
  view.Property(
          position, [](V& self) { return self.GetNormalizedAxis(axis); },
          [](V& self, float value) { self.SetNormalizedAxis(axis, value); })
      .Property(
          bar, [](V& self) { return self.GetScrollbar(axis); },
          [](V& self, Scrollbar* value) { self.SetScrollbar(axis, value); }, SETTING)
      .Property(
          visibility, [](V& self) { return self.GetScrollbarVisibility(axis); },
          [](V& self, ScrollbarVisibility value) { self.SetScrollbarVisibility(axis, value); },
          SETTING)
      .Property(
          spacing, [](V& self) { return self.GetScrollbarSpacing(axis); },
          [](V& self, float value) { self.SetScrollbarSpacing(axis, value); }, SETTING);
}

void DescribeScrolling(TypeRegistry& types) {
  using enum MovementType;
  using enum ScrollbarVisibility;
  using V = ScrollView;
  types.Enum<MovementType>(
      "Engine.MovementType",
      {{"Unrestricted", Unrestricted}, {"Elastic", Elastic}, {"Clamped", Clamped}});
  types.Enum<ScrollbarVisibility>("Engine.ScrollbarVisibility",
                                  {{"Permanent", Permanent},
                                   {"AutoHide", AutoHide},
                                   {"AutoHideAndExpandViewport", AutoHideAndExpandViewport}});
  // The builder is kept in a variable, unlike those above, because the helpers below go on adding
  // properties to the same class.
  ClassBuilder<V> view = types.Class<V, UIBehaviour>("Engine.ScrollView");
  view.Field("content", &V::content, SETTING)
      .Property("viewport", &V::GetViewport, &V::SetViewport, SETTING)
      .Property("normalizedPosition", &V::GetNormalizedPosition, &V::SetNormalizedPosition)
      .Property("isDragging", &V::IsDragging)
      .Field("onValueChanged", &V::onValueChanged, SETTING)
      .Method("StopMovement", &V::StopMovement, Lua | Listener)
      .Method("OnScroll", &V::OnScroll);
  DescribeMotion<&ScrollMotion::horizontal>(view, "horizontal");
  DescribeMotion<&ScrollMotion::vertical>(view, "vertical");
  DescribeMotion<&ScrollMotion::movementType>(view, "movementType");
  DescribeMotion<&ScrollMotion::elasticity>(view, "elasticity");
  DescribeMotion<&ScrollMotion::inertia>(view, "inertia");
  DescribeMotion<&ScrollMotion::decelerationRate>(view, "decelerationRate");
  DescribeMotion<&ScrollMotion::scrollSensitivity>(view, "scrollSensitivity");
  DescribeMotion<&ScrollMotion::rubberScale>(view, "rubberScale");
  // Velocity is open to Lua but not stored, since it belongs to a movement under way and not to
  // the setup of the view.
  DescribeMotion<&ScrollMotion::velocity>(view, "velocity", Lua);
  DescribeAxis<0>(view, "horizontalNormalizedPosition", "horizontalScrollbar",
                  "horizontalScrollbarVisibility", "horizontalScrollbarSpacing");
  DescribeAxis<1>(view, "verticalNormalizedPosition", "verticalScrollbar",
                  "verticalScrollbarVisibility", "verticalScrollbarSpacing");
  // ScrollRect describes no members of its own and has those of ScrollView under a second type
  // name.
  types.Class<ScrollRect, V>("Engine.ScrollRect");
}

void DescribeInputField(TypeRegistry& types) {
  using enum InputContentType;
  using F = InputField;
  types.Enum<InputContentType>("Engine.InputField.ContentType", {{"Standard", Standard},
                                                                 {"Integer", Integer},
                                                                 {"Decimal", Decimal},
                                                                 {"Alphanumeric", Alphanumeric},
                                                                 {"Password", Password}});
  // TextEditView makes this component itself, on a child of the text, so it has no members to set
  // and is marked hidden.
  types.Class<TextCaret, MaskableGraphic>("Engine.TextCaret").Hidden();
  // The limit, the content type and multiLine come before text because TextEditBuffer filters what
  // it takes in by such rules. A text that arrived earlier would meet the defaults: with multiLine
  // still false its line breaks would be dropped, and setting multiLine afterwards couldn't
  // restore them. The caret position and the focus belong to editing under way and aren't
  // settings.
  types.Class<F, Selectable>("Engine.InputField")
      .Property("textComponent", &F::GetTextComponent, &F::SetTextComponent, SETTING)
      .Property("placeholder", &F::GetPlaceholder, &F::SetPlaceholder, SETTING)
      .Property("characterLimit", &F::GetCharacterLimit, &F::SetCharacterLimit, SETTING)
      .Property("contentType", &F::GetContentType, &F::SetContentType, SETTING)
      .Property("multiLine", &F::IsMultiLine, &F::SetMultiLine, SETTING)
      .Property("text", &F::GetText, &F::SetText, SETTING)
      .Property("caretPosition", &F::GetCaretPosition, &F::SetCaretPosition)
      .Property("isFocused", &F::IsFocused)
      .Field("readOnly", &F::readOnly, SETTING)
      .Field("selectionColor", &F::selectionColor, SETTING)
      .Field("onValueChanged", &F::onValueChanged, SETTING)
      .Field("onEndEdit", &F::onEndEdit, SETTING)
      .Field("onSubmit", &F::onSubmit, SETTING)
      .Method("SetTextWithoutNotify", &F::SetTextWithoutNotify, Lua | Listener)
      .Method("ActivateInputField", &F::ActivateInputField, Lua | Listener)
      .Method("DeactivateInputField", &F::DeactivateInputField, Lua | Listener);
}

}  // namespace

// The order puts bases first: DescribeButtons describes Selectable, which TrackControl and
// InputField then name as their base. Scrollbar likewise comes before the scroll view whose
// properties refer to it. A new control belongs after its base.
void RegisterControlTypes(TypeRegistry& types) {
  DescribeLooks(types);
  DescribeButtons(types);
  DescribeTracks(types);
  DescribeScrolling(types);
  DescribeInputField(types);
}

}  // namespace gannet
