#pragma once

#include <deque>

#include "platform/base/Console.h"
#include "platform/ui/gui/Gui.h"

namespace gannet {

// The on-screen console for testers: the latest log lines, kept whether or not it shows, and a
// command line whose text goes to Lua as ("XTriggerScript", command).
class XConsole : public GuiBehaviour {
public:
  static constexpr size_t MAX_LOG = 250;
  static constexpr int WND_ID = 5173;
  static constexpr float EDGE_X = 100;
  static constexpr float EDGE_Y = 50;

  struct LogData {
    enum Type { NORMAL, WARNING, ERROR };

    std::string str;
    Type type = NORMAL;
  };

  // Oldest first.
  const std::deque<LogData>& Lines() const { return logList; }
  // Posts the command line, lower-cased and trimmed, and empties it.
  void SendCmd();

  bool Visible = false;
  std::string cmd;

private:
  void Awake() override;
  void OnDestroy() override;
  bool HasGui() const override { return Visible; }
  void OnGUI() override;

  void LogCallback(const LogLine& line);
  void WindowFunc(int id);
  void DrawLines();
  void DrawCommandLine();

  std::deque<LogData> logList;
  Vector2 scrollPos{0, 1};
};

}  // namespace gannet
