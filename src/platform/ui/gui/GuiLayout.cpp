/*
 * Lays out controls and groups by pairing each Dear ImGui call with the group stack in GuiContext.
 * A control first asks the context for its place, which depends on the innermost group, and then
 * draws with a font that has learnt its text. Buttons, fields, scroll views and areas also take a
 * number from a counter, so their identity rests on the order of calls within one `OnGUI`. The
 * Begin methods push a group and the End methods ask the context to close it, which works only for
 * the innermost one.
 */
#include "platform/ui/gui/GuiLayout.h"

#include <imgui_internal.h>

#include "platform/base/Utf.h"
#include "platform/ui/gui/detail/GuiContext.h"

namespace gannet {
namespace {

using Kind = GuiContext::Kind;

constexpr Color BUTTON_COLOR{0.2f, 0.33f, 0.5f, 1};
constexpr Color FIELD_COLOR{0.18f, 0.19f, 0.23f, 1};
constexpr float KNOB_ALPHA = 0.4f;

// Places the next control, and gives it its font, colours and enabled state until the scope ends.
class Control {
public:
  Control(std::string_view text, const GuiStyle& style) {
    GuiContext& context = GuiContext::Drawing();
    context.NextItem();
    ImGui::PushFont(context.fonts.Face(style.fontSize, text));
    ImGui::PushStyleColor(ImGuiCol_Text, GuiTextColor(style.textColor));
    ImGui::PushStyleColor(ImGuiCol_Button, GuiBackgroundColor(BUTTON_COLOR));
    ImGui::PushStyleColor(ImGuiCol_FrameBg, GuiBackgroundColor(FIELD_COLOR));
    // Called even when the GUI is enabled, because the destructor ends it regardless of
    // `Gui::enabled`, which may have changed by then.
    ImGui::BeginDisabled(!Gui::enabled);
  }
  ~Control() {
    ImGui::EndDisabled();
    // The count must match the colours pushed in the constructor.
    ImGui::PopStyleColor(3);
    ImGui::PopFont();
  }
  // A copy would pop the font, the colours and the disabled state a second time.
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
};

// Hashes the running number with the ID stack of the current window. If a control that takes a
// number is left out in one frame, those after it get other ids and lose their state.
ImGuiID NextId() {
  return ImGui::GetCurrentWindow()->GetID(GuiContext::Drawing().NextId());
}

void BeginGroup(Kind kind, const GuiStyle& style, GuiLayoutOptions options) {
  GuiContext& context = GuiContext::Drawing();
  // This must precede ImGui::BeginGroup, so that a SameLine moves the whole group and not its
  // first item.
  context.NextItem();
  ImGui::BeginGroup();
  // A group is at least as large as it was asked to be.
  const ImVec2 start = ImGui::GetCursorScreenPos();
  // An option of 0 adds no extent and a negative one counts back from the room left. Starting at
  // (10, 20) with width 200 and height 0, the group's extent begins at (210, 20), and its contents
  // can only push that outwards.
  const ImVec2 size = ImGui::CalcItemSize({options.width, options.height}, 0, 0);
  ImGui::GetCurrentWindow()->DC.CursorMaxPos = {start.x + size.x, start.y + size.y};
  context.Push({kind, style.background});
}

// Follows the caller's position when that differs from the one it was given last.
Vector2 SyncScroll(Vector2 wanted) {
  // The storage belongs to the current window, so BeginChild must have run. Say (0, 40) was given
  // last and the user has scrolled to 55: a caller passing (0, 40) gets (0, 55), while one passing
  // (0, 0) moves the view to the top.
  ImGuiStorage& storage = *ImGui::GetStateStorage();
  const ImGuiID keyX = ImGui::GetID("x");
  const ImGuiID keyY = ImGui::GetID("y");
  Vector2 position(ImGui::GetScrollX(), ImGui::GetScrollY());
  if (IsFinite(wanted) && wanted != Vector2(storage.GetFloat(keyX), storage.GetFloat(keyY))) {
    // The new scroll takes effect when the child is next begun, so GetScrollX and GetScrollY would
    // still tell the old one here.
    position = wanted;
    ImGui::SetScrollX(wanted.x);
    ImGui::SetScrollY(wanted.y);
  }
  storage.SetFloat(keyX, position.x);
  storage.SetFloat(keyY, position.y);
  return position;
}

// A field that is being edited keeps its own copy of the text, which hides the caller's changes.
void AdoptOutsideChange(ImGuiID id, const std::string& text) {
  ImGuiInputTextState* editing =
      ImGui::GetActiveID() == id ? ImGui::GetInputTextState(id) : nullptr;
  if (editing == nullptr || !editing->TextAIsValid || text == editing->TextA.Data) {
    return;
  }
  // Clearing in place keeps the focus, so typing can go on after the caller empties the field. Any
  // other change ends the editing, and the field then shows the caller's text.
  if (text.empty()) {
    editing->ClearText();
  } else {
    ImGui::ClearActiveID();
  }
}

int OnFieldEvent(ImGuiInputTextCallbackData* event) {
  std::string& text = *static_cast<std::string*>(event->UserData);
  if (event->EventFlag == ImGuiInputTextFlags_CallbackResize) {
    text.resize(event->BufTextLen);
    // Resizing may move the characters, so Dear ImGui needs the new address.
    event->Buf = text.data();
    return 0;
  }
  std::string typed;
  AppendUtf8(typed, event->EventChar);
  // The typed character must be in the face before the field draws it. The size is the one
  // TextField uses through its default style.
  GuiContext::Get().fonts.Face(GuiStyle().fontSize, typed);
  return 0;
}

}  // namespace

void GuiLayout::BeginHorizontal(const GuiStyle& style, GuiLayoutOptions options) {
  BeginGroup(Kind::Horizontal, style, options);
}

void GuiLayout::EndHorizontal() {
  GuiContext::Get().End(Kind::Horizontal);
}

void GuiLayout::BeginVertical(const GuiStyle& style, GuiLayoutOptions options) {
  BeginGroup(Kind::Vertical, style, options);
}

void GuiLayout::EndVertical() {
  GuiContext::Get().End(Kind::Vertical);
}

void GuiLayout::BeginArea(const Rect& area, std::string_view content, const GuiStyle& style) {
  GuiContext& context = GuiContext::Drawing();
  context.BeginWindow(Kind::Area, context.NextId(), area, {}, style.background);
  if (!content.empty()) {
    Label(content, style);
  }
}

void GuiLayout::EndArea() {
  GuiContext::Get().End(Kind::Area);
}

Vector2 GuiLayout::BeginScrollView(Vector2 scrollPosition, GuiLayoutOptions options,
                                   const GuiStyle& style, const GuiScrollBars& bars) {
  GuiContext& context = GuiContext::Drawing();
  context.NextItem();
  const ImGuiWindowFlags flags =
      ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_NoNav |
      (bars.alwaysShowHorizontal ? ImGuiWindowFlags_AlwaysHorizontalScrollbar : 0) |
      (bars.alwaysShowVertical ? ImGuiWindowFlags_AlwaysVerticalScrollbar : 0);
  // Dear ImGui has one set of scrollbar colours for both bars, so one style has to be chosen.
  const GuiStyle& bar =
      bars.alwaysShowHorizontal && !bars.alwaysShowVertical ? bars.horizontal : bars.vertical;
  ImGui::PushStyleColor(ImGuiCol_ChildBg, GuiBackgroundColor(style.background));
  ImGui::PushStyleColor(ImGuiCol_ScrollbarBg, GuiBackgroundColor(bar.background));
  ImGui::PushStyleColor(ImGuiCol_ScrollbarGrab,
                        GuiBackgroundColor(bar.textColor.WithAlpha(KNOB_ALPHA)));
  ImGui::BeginChild(NextId(), {options.width, options.height}, false, flags);
  // BeginChild has already drawn the background and the bars, so the colours are popped before
  // they can reach nested views.
  ImGui::PopStyleColor(3);
  context.Push({Kind::ScrollView});
  return SyncScroll(scrollPosition);
}

void GuiLayout::EndScrollView() {
  GuiContext::Get().End(Kind::ScrollView);
}

void GuiLayout::Space(float pixels) {
  GuiContext& context = GuiContext::Drawing();
  context.NextItem();
  ImGui::Dummy(context.IsInRow() ? ImVec2(pixels, 0) : ImVec2(0, pixels));
}

void GuiLayout::Label(std::string_view text, const GuiStyle& style) {
  // An empty view may hold a null pointer, so it is replaced by a literal.
  text = text.empty() ? "" : Utf16Prefix(text, MAX_TEXT_LENGTH);
  const Control control(text, style);
  // The default place is the end of the widest content so far, which would never shrink.
  ImGui::PushTextWrapPos(ImGui::GetWindowContentRegionMax().x + ImGui::GetScrollX());
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::PopTextWrapPos();
}

bool GuiLayout::Button(std::string_view text, GuiLayoutOptions options) {
  // Dear ImGui wants a terminated string, which a view does not promise.
  const std::string label(Utf16Prefix(text, MAX_TEXT_LENGTH));
  const Control control(label, {});
  // The label is hashed on top of this id, so buttons with the same label stay apart.
  ImGui::PushOverrideID(NextId());
  const bool clicked = ImGui::Button(label.c_str(), {options.width, options.height});
  ImGui::PopID();
  return clicked;
}

void GuiLayout::TextField(std::string& text, GuiLayoutOptions options) {
  constexpr const char* NO_LABEL = "##field";
  const Control control(text, {});
  ImGui::PushOverrideID(NextId());
  // The id is computed under the same override as InputText's, or the field being edited would not
  // be recognised.
  AdoptOutsideChange(ImGui::GetID(NO_LABEL), text);
  // A width of 0 becomes -1, which fills the row up to its last pixel.
  ImGui::SetNextItemWidth(options.width != 0 ? options.width : -1);
  ImGui::InputText(NO_LABEL, text.data(), text.capacity() + 1,
                   ImGuiInputTextFlags_CallbackResize | ImGuiInputTextFlags_CallbackCharFilter,
                   OnFieldEvent, &text);
  ImGui::PopID();
}

float GuiLayout::RowHeight() {
  // Called only for its exception outside an `OnGUI`.
  GuiContext::Drawing();
  return ImGui::GetFrameHeightWithSpacing();
}

}  // namespace gannet
