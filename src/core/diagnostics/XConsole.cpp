/*
 * Collects console lines from `Awake` to `OnDestroy` and draws them in a window above a command
 * line. The listener fills the list whether or not the window shows, and drawing only reads it. A
 * click or the Return key sends the command to Lua.
 */
#include "core/diagnostics/XConsole.h"

#include "core/startup/XApp.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/host/Input.h"
#include "platform/host/Screen.h"
#include "platform/ui/gui/GuiLayout.h"

namespace gannet {
namespace {

constexpr GuiStyle normalStyle{.textColor = Color::GREEN};
constexpr GuiStyle waringStyle{.textColor = {1, 0.92156863f, 0.015686275f, 1}};
constexpr GuiStyle errorStyle{.textColor = Color::RED};
// By the type of a line.
constexpr GuiStyle LINE_STYLES[] = {normalStyle, waringStyle, errorStyle};

constexpr float BUTTON_WIDTH = 100;
constexpr float BUTTON_GAP = 8;

}  // namespace

void XConsole::Awake() {
  Console::onLine += MethodCallback(this, &XConsole::LogCallback);
}

void XConsole::OnDestroy() {
  Console::onLine -= MethodCallback(this, &XConsole::LogCallback);
}

// Dropping the oldest line before adding one keeps the list at 250 at most. Only errors carry
// their stack trace, which keeps the other lines short.
void XConsole::LogCallback(const LogLine& line) {
  if (logList.size() >= MAX_LOG) {
    logList.pop_front();
  }
  if (line.level >= LogLevel::Error) {
    logList.push_back({line.message + line.stackTrace, LogData::ERROR});
  } else {
    logList.push_back(
        {line.message, line.level == LogLevel::Warning ? LogData::WARNING : LogData::NORMAL});
  }
}

void XConsole::SendCmd() {
  // The command may set `cmd` itself; it is empty afterwards all the same.
  const ScopeExit empty([this] { cmd.clear(); });
  if (!cmd.empty()) {
    // For example, " Reload UI " is posted as "reload ui".
    XApp::PostMessage({"XTriggerScript", ToLower(Trim(cmd))});
  }
}

void XConsole::OnGUI() {
  // The same margin is kept on opposite sides: a screen of 720 by 1280 gives a window from (100,
  // 50) to (620, 1230).
  const Vector2 edge(EDGE_X, EDGE_Y);
  Gui::Window(WND_ID, Rect::MinMax(edge, Screen::Size() - edge),
              [this](int id) { WindowFunc(id); });
}

void XConsole::WindowFunc(int /*id*/) {
  GuiLayout::BeginVertical();
  // The view is there without lines too, so that the command line keeps its place and the focus.
  scrollPos = GuiLayout::BeginScrollView(scrollPos, {.height = -GuiLayout::RowHeight()});
  // An exception while drawing the lines is logged here, so that the scroll view and the column
  // are still closed.
  LogExceptions([this] { DrawLines(); });
  GuiLayout::EndScrollView();
  DrawCommandLine();
  GuiLayout::EndVertical();
}

void XConsole::DrawLines() {
  // Goes by index and reads the size anew each time, because a line logged during drawing would
  // change the list and invalidate its iterators.
  for (size_t i = 0; i < logList.size(); ++i) {
    GuiLayout::Label(logList[i].str, LINE_STYLES[logList[i].type]);
  }
}

void XConsole::DrawCommandLine() {
  GuiLayout::BeginHorizontal();
  // The negative width leaves 108 of the row free, 100 for the button and 8 for the gap.
  GuiLayout::TextField(cmd, {.width = -(BUTTON_WIDTH + BUTTON_GAP)});
  const bool clicked = GuiLayout::Button("发送", {.width = BUTTON_WIDTH});
  GuiLayout::EndHorizontal();
  if (clicked || Input::GetKeyDown("Return")) {
    SendCmd();
  }
}

}  // namespace gannet
