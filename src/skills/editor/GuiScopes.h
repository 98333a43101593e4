/*
 * Pairs each begin call of the immediate-mode GUI with its end call, and each change of a global
 * GUI value with its restoration, by constructor and destructor. Nested scopes close in the
 * reverse order of their opening, as C++ destroys locals. Each one needs a named local variable: a
 * temporary would close its group at the end of its own statement, before anything is drawn in it.
 */
#pragma once

#include "platform/ui/gui/GuiLayout.h"

// Objects that open a group of the immediate-mode GUI, or change its state, until their scope ends.

namespace gannet::skills {

class GuiScope {
public:
  // A copy would run the end call or the restoration a second time.
  GuiScope(const GuiScope&) = delete;
  GuiScope& operator=(const GuiScope&) = delete;

protected:
  GuiScope() = default;
  ~GuiScope() = default;
};

class GUIBeginHorizontal : GuiScope {
public:
  explicit GUIBeginHorizontal(GuiLayoutOptions layoutOptions = {})
      : GUIBeginHorizontal({}, layoutOptions) {}
  GUIBeginHorizontal(const GuiStyle& guiStyle, GuiLayoutOptions layoutOptions) {
    GuiLayout::BeginHorizontal(guiStyle, layoutOptions);
  }
  ~GUIBeginHorizontal() { GuiLayout::EndHorizontal(); }
};

class GUIBeginVertical : GuiScope {
public:
  explicit GUIBeginVertical(GuiLayoutOptions layoutOptions = {})
      : GUIBeginVertical({}, layoutOptions) {}
  GUIBeginVertical(const GuiStyle& guiStyle, GuiLayoutOptions layoutOptions) {
    GuiLayout::BeginVertical(guiStyle, layoutOptions);
  }
  ~GUIBeginVertical() { GuiLayout::EndVertical(); }
};

class GUIBeginArea : GuiScope {
public:
  // A style that the skin does not have is the plain one.
  explicit GUIBeginArea(const gannet::Rect& area, std::string_view content = {},
                        std::string_view style = {});
  ~GUIBeginArea() { GuiLayout::EndArea(); }
};

class GUIBeginScrollView : GuiScope {
public:
  using Position = gannet::Vector2;

  explicit GUIBeginScrollView(Position scrollPosition, GuiLayoutOptions options = {})
      : Scroll(GuiLayout::BeginScrollView(scrollPosition, options)) {}
  GUIBeginScrollView(Position scrollPosition, const GuiStyle& style, GuiLayoutOptions options = {})
      : Scroll(GuiLayout::BeginScrollView(scrollPosition, options, style)) {}
  // The two false values are the flags that the next constructor takes as alwaysShowHorizontal and
  // alwaysShowVertical.
  GUIBeginScrollView(Position scrollPosition, const GuiStyle& horizontalBar,
                     const GuiStyle& verticalBar, GuiLayoutOptions options = {})
      : Scroll(GuiLayout::BeginScrollView(scrollPosition, options, {},
                                          {false, false, horizontalBar, verticalBar})) {}
  GUIBeginScrollView(Position scrollPosition, bool alwaysShowHorizontal, bool alwaysShowVertical,
                     const GuiStyle& horizontalBar = {}, const GuiStyle& verticalBar = {})
      : Scroll(GuiLayout::BeginScrollView(
            scrollPosition, {}, {},
            {alwaysShowHorizontal, alwaysShowVertical, horizontalBar, verticalBar})) {}
  ~GUIBeginScrollView() { GuiLayout::EndScrollView(); }

  // The position to pass in the next frame.
  const Position Scroll;
};

// Bound at compile time to one global colour, so each alias below is a class of its own and scopes
// of different colours nest freely.
template <Color& VARIABLE>
class ColorScope : GuiScope {
public:
  explicit ColorScope(const Color& newColor) : PreviousColor(std::exchange(VARIABLE, newColor)) {}
  ~ColorScope() { VARIABLE = PreviousColor; }

  const Color PreviousColor;
};

using GUIChangeColor = ColorScope<Gui::color>;
using GUIChangeContentColor = ColorScope<Gui::contentColor>;
using GUIChangeBackgroundColor = ColorScope<Gui::backgroundColor>;
using GizmosChangeColor = ColorScope<Gizmos::color>;

class GUIEnable : GuiScope {
public:
  // Sets the state outright and does not combine it with the outer one: true inside a disabled
  // scope enables the controls until the inner scope ends, then false returns.
  explicit GUIEnable(bool newState) : PreviousState(std::exchange(Gui::enabled, newState)) {}
  ~GUIEnable() { Gui::enabled = PreviousState; }

  const bool PreviousState;
};

// The padded body of a section of the editor.
class GUIContents : GuiScope {
public:
  explicit GUIContents(bool minimalistic);
  ~GUIContents();

  // Const, so that the destructor closes the same groups that the constructor opened.
  const bool Minimalistic;
};

}  // namespace gannet::skills
