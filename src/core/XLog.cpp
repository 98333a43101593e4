/*
 * Writes to the console only while the switch is on, testing it before the message is formatted.
 */
#include "core/XLog.h"

#include "platform/base/Console.h"
#include "platform/base/Exception.h"

namespace gannet {

void XLog::Log(std::string_view message, LogType type) {
  if (useLog) {
    Console::Log(format(message, type));
  }
}

void XLog::LogWarning(std::string_view message, LogType type) {
  if (useLog) {
    Console::LogWarning(format(message, type));
  }
}

void XLog::LogError(std::string_view message, LogType type) {
  if (useLog) {
    Console::LogError(format(message, type));
  }
}

// The error is described before the switch is tested, even when nothing gets written.
void XLog::LogError(const std::exception& error, LogType type) {
  LogError(Describe(error), type);
}

// Returns a view of the caller's text, which must outlive the result.
std::string_view XLog::format(std::string_view message, LogType) {
  return message;
}

}  // namespace gannet
