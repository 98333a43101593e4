#pragma once

#include <atomic>
#include <exception>
#include <string>
#include <string_view>

namespace gannet {

// The core logger: the console behind one switch. With `useLog` off it writes nothing, errors
// included. The category does not change what is written. Any thread may call it.
class XLog {
public:
  enum class LogType {
    None,
    Assets,
    Network,
    Object,
    Script,
    UI,
    World,
    Sound,
    Game,
    Download,
    Other
  };

  static inline std::atomic<bool> useLog = true;

  static void Log(std::string_view message, LogType type = LogType::None);
  static void LogWarning(std::string_view message, LogType type = LogType::None);
  static void LogError(std::string_view message, LogType type = LogType::None);

  // Its type, message and stack.
  static void LogError(const std::exception& error, LogType type = LogType::None);

  static std::string_view format(std::string_view message, LogType type);
};

}  // namespace gannet
