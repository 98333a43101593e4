#pragma once

#include "platform/ui/gui/Gui.h"

namespace gannet {

// A size in pixels. 0 is the natural one, and a negative one is all the room that is left but so
// much.
struct GuiLayoutOptions {
  float width = 0;
  float height = 0;
};

struct GuiScrollBars {
  bool alwaysShowHorizontal = false;
  bool alwaysShowVertical = false;
  // A bar's knob has the text colour of its style. Both bars look like the vertical one when both
  // show.
  GuiStyle horizontal;
  GuiStyle vertical;
};

// Controls that follow one another: downwards, or to the right inside a horizontal group. An `End`
// that does not match the latest `Begin` logs an error and ends nothing.
class GuiLayout {
public:
  // Beyond this many characters a text is not shown.
  static constexpr size_t MAX_TEXT_LENGTH = 8000;

  static void BeginHorizontal(const GuiStyle& style = {}, GuiLayoutOptions options = {});
  static void EndHorizontal();
  static void BeginVertical(const GuiStyle& style = {}, GuiLayoutOptions options = {});
  static void EndVertical();
  static void BeginArea(const Rect& area, std::string_view content = {},
                        const GuiStyle& style = {});
  static void EndArea();
  // Gives the position to pass in the next frame. Its natural size is all the room that is left.
  static Vector2 BeginScrollView(Vector2 scrollPosition, GuiLayoutOptions options = {},
                                 const GuiStyle& style = {}, const GuiScrollBars& bars = {});
  static void EndScrollView();

  static void Space(float pixels);
  // It wraps at the edge of the window.
  static void Label(std::string_view text, const GuiStyle& style = {});
  // Tells whether it was clicked.
  static bool Button(std::string_view text, GuiLayoutOptions options = {});
  // One line. It takes the typing once it has been clicked.
  static void TextField(std::string& text, GuiLayoutOptions options = {});

  // The height of a row of buttons and text fields, with the gap above it.
  static float RowHeight();
};

}  // namespace gannet
