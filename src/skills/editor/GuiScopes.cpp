/*
 * Opens a styled area and the padded body of a section; the body's destructor closes its groups in
 * the reverse order of the constructor.
 */
#include "skills/editor/GuiScopes.h"

namespace gannet::skills {

GUIBeginArea::GUIBeginArea(const gannet::Rect& area, std::string_view content,
                           std::string_view style) {
  const GuiStyle* named = Find(Gui::Skin(), style);
  GuiLayout::BeginArea(area, content, named ? *named : GuiStyle());
}

GUIContents::GUIContents(bool minimalistic) : Minimalistic(minimalistic) {
  if (Minimalistic) {
    GuiLayout::Space(10);
  } else {
    GuiLayout::BeginHorizontal();
  }
  GuiLayout::BeginVertical();
  GuiLayout::Space(2);
}

GUIContents::~GUIContents() {
  GuiLayout::Space(3);
  GuiLayout::EndVertical();
  // Must take the same branch as the constructor, or a horizontal group would be ended that was
  // not begun.
  if (!Minimalistic) {
    GuiLayout::Space(3);
    GuiLayout::EndHorizontal();
  }
  GuiLayout::Space(3);
}

}  // namespace gannet::skills
