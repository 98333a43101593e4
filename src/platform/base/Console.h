#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/base/Callback.h"

namespace gannet {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string message;
  std::string stackTrace;

  // As it is printed: "[warning] " or "[error] " where one applies, the message and any trace.
  std::string ToString() const;
};

// The engine console. Any thread may write; every line goes to the standard error stream.
class Console {
public:
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(const std::exception& error);

  // Hears every line, always on the main thread: at once for the main thread's own lines, at the
  // next `DeliverQueued` for the others. A line written by a listener is printed but not heard.
  static Callback<void(const LogLine&)> onLine;
  static void DeliverQueued();
};

// Runs the action and logs an exception instead of passing it on. Tells whether it went well.
template <class Function>
bool LogExceptions(Function&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    Console::LogException(error);
    return false;
  }
}

}  // namespace gannet
