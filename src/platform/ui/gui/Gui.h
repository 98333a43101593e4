#pragma once

#include <functional>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/StringMap.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

// How a control or a group looks.
struct GuiStyle {
  Color textColor = Color::WHITE;
  int fontSize = 20;
  // Of an area or a scroll view; of a group, the frame around it.
  Color background = Color::CLEAR;
};

// The immediate-mode GUI for debugging and tools, drawn over everything else. Rectangles are screen
// pixels from the top left. The controls, here and in GuiLayout, raise outside an `OnGUI`.
class Gui {
public:
  // The first tints everything, the others texts and backgrounds. Each `OnGUI` starts with white.
  static inline Color color = Color::WHITE;
  static inline Color contentColor = Color::WHITE;
  static inline Color backgroundColor = Color::WHITE;
  // While it is off, controls are dimmed and take no input.
  static inline bool enabled = true;

  // The styles by name. At first it has "label" and "box".
  static StringMap<GuiStyle>& Skin();

  // A fixed window whose contents the function lays out. `id` tells windows apart.
  static void Window(int id, const Rect& rect, const std::function<void(int id)>& contents,
                     std::string_view title = {});
  // Read-only text from the rectangle's corner on. It is not cut off at the rectangle's end.
  static void TextArea(const Rect& rect, std::string_view text, const GuiStyle& style);
};

// What tools draw into the scene with.
struct Gizmos {
  static inline Color color = Color::WHITE;
};

// A behaviour that draws with the immediate-mode GUI, after the late updates of every frame in
// which it is enabled. A frame in which none has anything to show costs nothing.
class GuiBehaviour : public Behaviour {
public:
  virtual bool HasGui() const { return true; }
  // An exception is logged, and whatever was left open is closed.
  virtual void OnGUI() = 0;

protected:
  // A subclass that overrides these calls them.
  void OnEnable() override;
  void OnDisable() override;
};

// Joins the frame and the render pipeline.
void InstallGui();

}  // namespace gannet
