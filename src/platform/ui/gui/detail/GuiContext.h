#pragma once

#include "platform/ui/gui/GuiLayout.h"
#include "platform/ui/gui/detail/GuiPainter.h"

namespace gannet {

// The one Dear ImGui context and the groups that are open in it. The library aborts on a call that
// is out of turn, so every Begin and End goes through here.
class GuiContext {
public:
  enum class Kind { Window, Area, ScrollView, Horizontal, Vertical };

  struct Group {
    Kind kind;
    Color frame = Color::CLEAR;
    bool hasItems = false;
  };

  static GuiContext& Get();
  // The same, but it raises outside an `OnGUI`.
  static GuiContext& Drawing();

  // Gives every behaviour its turn.
  void RunFrame();

  // Moves to the place of the next control.
  void NextItem();
  // Tells a control that has a state from the others, by its place among them.
  int NextId();
  void BeginWindow(Kind kind, int id, const Rect& rect, std::string_view title,
                   const Color& background);
  // The caller has begun it in Dear ImGui.
  void Push(const Group& group) { mGroups.push_back(group); }
  void End(Kind kind);
  size_t Depth() const { return mGroups.size(); }
  void EndDownTo(size_t depth);
  bool IsInRow() const { return mGroups.back().kind == Kind::Horizontal; }

  std::vector<Ref<GuiBehaviour>> behaviours;
  GuiFonts fonts;
  GuiPainter painter{fonts};

private:
  void CreateLibraryContext();
  void Draw(GuiBehaviour& behaviour);
  void EndGroup(const Group& group);

  std::vector<Ref<GuiBehaviour>> mTurns;
  std::vector<Group> mGroups;
  int mOwnerId = 0;
  int mIdCount = 0;
};

// With the tints of `Gui`.
ImU32 GuiTextColor(const Color& color);
ImU32 GuiBackgroundColor(const Color& color);

}  // namespace gannet
