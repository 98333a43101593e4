/*
 * Prints each line at once on the thread that wrote it, then brings it to the listeners. The main
 * thread's lines go to them directly, while those of other threads wait in a queue behind a mutex
 * until DeliverQueued runs.
 */
#include "platform/base/Console.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/base/Exception.h"
#include "platform/base/MainThread.h"
#include "platform/base/Scope.h"

namespace gannet {
namespace {

struct ForeignLines {
  std::mutex mutex;
  std::vector<LogLine> lines;
};

void Print(const LogLine& line) {
  // The newline is part of the one write, so lines from several threads do not run into each
  // other.
  const std::string text = line.ToString() + '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
}

void Deliver(const LogLine& line) {
  // Needs no lock as long as delivery stays on the main thread. A listener's exception is logged
  // while the flag is still set, so it is printed without calling the listeners again.
  static bool delivering = false;
  if (!delivering) {
    ScopedValue scope(delivering, true);
    LogExceptions([&] { Console::onLine(line); });
  }
}

void Write(LogLine line) {
  Print(line);
  if (IsMainThread()) {
    Deliver(line);
    return;
  }
  auto& foreign = Immortal<ForeignLines>();
  std::lock_guard lock(foreign.mutex);
  foreign.lines.push_back(std::move(line));
}

}  // namespace

std::string LogLine::ToString() const {
  // Indexed by the value of LogLevel, so the order must follow that enum.
  constexpr const char* PREFIXES[] = {"", "[warning] ", "[error] ", "[error] "};
  return fmt::format("{}{}{}{}", PREFIXES[static_cast<int>(level)], message,
                     stackTrace.empty() ? "" : "\n", stackTrace);
}

Callback<void(const LogLine&)> Console::onLine;

void Console::Log(std::string_view message) {
  Write({LogLevel::Info, std::string(message)});
}

void Console::LogWarning(std::string_view message) {
  Write({LogLevel::Warning, std::string(message)});
}

void Console::LogError(std::string_view message) {
  Write({LogLevel::Error, std::string(message)});
}

void Console::LogException(const std::exception& error) {
  if (const auto* known = dynamic_cast<const Exception*>(&error)) {
    Write({LogLevel::Exception, fmt::format("{}: {}", known->TypeName(), error.what()),
           known->StackTrace()});
  } else {
    Write({LogLevel::Exception, Describe(error)});
  }
}

void Console::DeliverQueued() {
  std::vector<LogLine> lines;
  {
    auto& foreign = Immortal<ForeignLines>();
    std::lock_guard lock(foreign.mutex);
    // Taking the lines out under the lock and delivering them after it is released lets other
    // threads go on writing while listeners run.
    lines.swap(foreign.lines);
  }
  for (const LogLine& line : lines) {
    Deliver(line);
  }
}

}  // namespace gannet
