/*
 * Opens windows and draws free text through the shared GuiContext, and keeps its list of enabled
 * behaviours. The late update hooked in here has the context give the listed behaviours their
 * turns, and the painter joined to the render pipeline draws what they laid out.
 */
#include "platform/ui/gui/Gui.h"

#include "platform/base/Scope.h"
#include "platform/base/Utf.h"
#include "platform/render/pipeline/RenderPipeline.h"
#include "platform/scene/Frame.h"
#include "platform/ui/gui/detail/GuiContext.h"

namespace gannet {
namespace {

constexpr Color PANEL_COLOR{0.06f, 0.06f, 0.07f, 0.9f};

}  // namespace

StringMap<GuiStyle>& Gui::Skin() {
  static StringMap<GuiStyle> skin{{"label", {}}, {"box", {.background = PANEL_COLOR}}};
  return skin;
}

void Gui::Window(int id, const Rect& rect, const std::function<void(int id)>& contents,
                 std::string_view title) {
  GuiContext& context = GuiContext::Drawing();
  // The depth is taken before the window is pushed. So when the scope ends, even by an exception
  // from `contents`, the window is closed along with any group left open in it.
  const ScopeExit end([&context, depth = context.Depth()] { context.EndDownTo(depth); });
  context.BeginWindow(GuiContext::Kind::Window, id, rect, title, PANEL_COLOR);
  contents(id);
}

void Gui::TextArea(const Rect& rect, std::string_view text, const GuiStyle& style) {
  GuiContext& context = GuiContext::Drawing();
  text = Utf16Prefix(text, GuiLayout::MAX_TEXT_LENGTH);
  if (!text.empty()) {
    // Face adds missing characters to the font, so it has to come before AddText looks them up.
    // The text takes no place in the layout.
    const ImFont* face = context.fonts.Face(style.fontSize, text);
    ImGui::GetWindowDrawList()->AddText(face, face->FontSize, {rect.x, rect.y},
                                        GuiTextColor(style.textColor), text.data(),
                                        text.data() + text.size());
  }
}

void GuiBehaviour::OnEnable() {
  GuiContext::Get().behaviours.emplace_back(this);
}

void GuiBehaviour::OnDisable() {
  std::erase_if(GuiContext::Get().behaviours,
                [this](const Ref<GuiBehaviour>& listed) { return listed.Get() == this; });
}

void InstallGui() {
  Frame::AddSystem(FramePhase::LateUpdate, [] { GuiContext::Get().RunFrame(); });
  RenderPipeline::AddSource(GuiContext::Get().painter);
}

}  // namespace gannet
