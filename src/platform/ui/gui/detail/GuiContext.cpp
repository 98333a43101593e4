/*
 * Runs the GUI's frame and keeps a stack of open groups in step with Dear ImGui's own. RunFrame
 * picks the behaviours with something to show, feeds the input, opens a window over the whole
 * screen and lets each behaviour draw in it, then hands the finished draw data to the painter.
 * That window is the bottom group, so an empty stack means that no turn is under way. Whatever a
 * turn leaves open is closed before the next one starts.
 */
#include "platform/ui/gui/detail/GuiContext.h"

#include "platform/base/Console.h"
#include "platform/base/Scope.h"
#include "platform/host/Screen.h"
#include "platform/ui/gui/detail/GuiInput.h"

namespace gannet {
namespace {

constexpr ImGuiWindowFlags FIXED_WINDOW =
    ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNav;

ImU32 Pack(const Color& color) {
  const Color32 bytes = ToColor32(color);
  return IM_COL32(bytes.r, bytes.g, bytes.b, bytes.a);
}

void PlaceNextWindow(const Rect& rect) {
  constexpr float LIMIT = 4 * Screen::MAX_SIDE;
  ImGui::SetNextWindowPos({Clamp(rect.x, -LIMIT, LIMIT), Clamp(rect.y, -LIMIT, LIMIT)});
  // At least 1, since Dear ImGui takes a size of 0 as a request to fit the contents.
  ImGui::SetNextWindowSize({Clamp(rect.width, 1, LIMIT), Clamp(rect.height, 1, LIMIT)});
}

}  // namespace

ImU32 GuiTextColor(const Color& color) {
  return Pack(color * Gui::color * Gui::contentColor);
}

ImU32 GuiBackgroundColor(const Color& color) {
  return Pack(color * Gui::color * Gui::backgroundColor);
}

GuiContext& GuiContext::Get() {
  return Immortal<GuiContext>();
}

GuiContext& GuiContext::Drawing() {
  if (Get().mGroups.empty()) {
    throw InvalidOperationException("GUI controls can be used only inside OnGUI");
  }
  return Get();
}

void GuiContext::RunFrame() {
  // The painter holds a pointer to the last frame's draw data, which NewFrame makes invalid.
  // Dropping it first also leaves the screen empty when this returns early.
  painter.Show(nullptr);
  mTurns.clear();
  // A copy, because an `OnGUI` may enable or disable behaviours and so change the list during the
  // loop.
  std::ranges::copy_if(
      behaviours, std::back_inserter(mTurns),
      [](const Ref<GuiBehaviour>& behaviour) { return behaviour && behaviour->HasGui(); });
  if (mTurns.empty() || !fonts.Refresh()) {
    return;
  }
  if (ImGui::GetCurrentContext() == nullptr) {
    CreateLibraryContext();
  }
  ImGuiIO& io = ImGui::GetIO();
  // Input and the default font must be set before NewFrame, which reads both.
  FeedGuiInput(io);
  io.FontDefault = fonts.Face(GuiStyle().fontSize, {});
  ImGui::NewFrame();

  // What is laid out outside any window or area starts at the screen's corner.
  PlaceNextWindow(Rect::MinMax({0, 0}, Screen::Size()));
  ImGui::Begin("Screen", nullptr,
               FIXED_WINDOW | ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoBackground |
                   ImGuiWindowFlags_NoBringToFrontOnFocus);
  // With this group the depth is 1, which lets Drawing succeed and is the level that End does not
  // go below.
  Push({Kind::Window});
  for (const Ref<GuiBehaviour>& behaviour : mTurns) {
    // Checked again, since an earlier turn may have destroyed or disabled this one.
    if (behaviour && behaviour->IsActiveAndEnabled()) {
      Draw(*behaviour);
    }
  }
  EndDownTo(0);
  ImGui::Render();
  painter.Show(ImGui::GetDrawData());
}

void GuiContext::CreateLibraryContext() {
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  // Indices have 16 bits by default. The flag lets a list outgrow them by giving commands a vertex
  // offset, which the painter adds.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  ConnectGuiInput(io);

  // The library wants an atlas of its own, though nothing is drawn from it.
  io.Fonts->Flags |= ImFontAtlasFlags_NoBakedLines | ImFontAtlasFlags_NoMouseCursors;
  io.Fonts->Build();
  // Set after Build, which writes its own value. Shapes then carry this coordinate, by which the
  // painter tells them from glyphs.
  io.Fonts->TexUvWhitePixel = {GuiFonts::PLAIN, GuiFonts::PLAIN};

  // Large enough for a finger.
  ImGuiStyle& style = ImGui::GetStyle();
  style.FramePadding = {8, 8};
  style.ScrollbarSize = 28;
  style.WindowMinSize = {1, 1};
}

void GuiContext::Draw(GuiBehaviour& behaviour) {
  const ScopedValue tint(Gui::color, Color::WHITE);
  const ScopedValue content(Gui::contentColor, Color::WHITE);
  const ScopedValue background(Gui::backgroundColor, Color::WHITE);
  const ScopedValue enabled(Gui::enabled, true);
  mOwnerId = behaviour.GetInstanceID();
  // Counting restarts, so one behaviour's ids do not depend on how many controls another drew.
  mIdCount = 0;
  ImGui::PushID(mOwnerId);
  LogExceptions([&] { behaviour.OnGUI(); });
  // Must come before PopID, which works on the current window: with a window still open it would
  // pop from the wrong stack.
  EndDownTo(1);
  ImGui::PopID();
}

void GuiContext::NextItem() {
  // The exchange comes first so that the flag is set in columns too. For three buttons in a row it
  // gives false, true, true, so only the second and third join the line.
  if (std::exchange(mGroups.back().hasItems, true) && IsInRow()) {
    ImGui::SameLine();
  }
}

int GuiContext::NextId() {
  return ++mIdCount;
}

void GuiContext::BeginWindow(Kind kind, int id, const Rect& rect, std::string_view title,
                             const Color& background) {
  fonts.Face(GuiStyle().fontSize, title);
  fmt::memory_buffer name;
  // Dear ImGui identifies a window by what follows "###", so a title may change without losing the
  // window's state. Title "Log", owner 42 and window 3 give "Log###42 0 3". The buffer is not
  // terminated by itself, hence the '\0'.
  fmt::format_to(std::back_inserter(name), "{}###{} {} {}{}", title, mOwnerId,
                 static_cast<int>(kind), id, '\0');
  PlaceNextWindow(rect);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, GuiBackgroundColor(background));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, kind == Kind::Window ? 1 : 0);
  ImGui::Begin(name.data(), nullptr,
               FIXED_WINDOW | (title.empty() ? ImGuiWindowFlags_NoTitleBar : 0));
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();
  Push({kind});
}

void GuiContext::End(Kind kind) {
  // The depth is tested first, so `back` is not reached on an empty stack.
  if (Depth() > 1 && mGroups.back().kind == kind) {
    EndDownTo(Depth() - 1);
  } else {
    Console::LogError("A GUI group was ended that is not the latest one begun");
  }
}

void GuiContext::EndDownTo(size_t depth) {
  // The group is popped only after the body, which still refers to it. A depth at or above the
  // current one closes nothing.
  for (; Depth() > depth; mGroups.pop_back()) {
    const Group& group = mGroups.back();
    if (group.kind == Kind::Window || group.kind == Kind::Area) {
      ImGui::End();
    } else if (group.kind == Kind::ScrollView) {
      ImGui::EndChild();
    } else {
      EndGroup(group);
    }
  }
}

void GuiContext::EndGroup(const Group& group) {
  ImGui::EndGroup();
  // After EndGroup the last item is the group as a whole, so the frame surrounds all its contents.
  // It takes the tints in force now, not those at the Begin.
  ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                                      GuiBackgroundColor(group.frame));
}

}  // namespace gannet
