/*
 * Listens to the console between `Awake` and `OnDestroy`, and posts matching errors until the
 * limit is reached.
 */
#include "core/diagnostics/ClientErrorPoster.h"

#include "core/startup/XApp.h"
#include "platform/base/Text.h"

namespace gannet {
namespace {

bool MentionsException(std::string_view text) {
  return Contains(text, "Exception") || Contains(text, "exception") || Contains(text, "EXCEPTION");
}

}  // namespace

void ClientErrorPoster::Awake() {
  Console::onLine += MethodCallback(this, &ClientErrorPoster::LogCallback);
}

void ClientErrorPoster::OnDestroy() {
  Console::onLine -= MethodCallback(this, &ClientErrorPoster::LogCallback);
}

void ClientErrorPoster::LogCallback(const LogLine& line) {
  // The cheap tests come first, so that the text is joined only for lines that may still be sent.
  if (line.level < LogLevel::Error || mForwarded >= MaxCount) {
    return;
  }
  if (const std::string text = line.message + line.stackTrace; MentionsException(text)) {
    // Counted before posting: should posting log such an error itself, the repetition ends at the
    // limit.
    ++mForwarded;
    SendErrorLog(text);
  }
}

void ClientErrorPoster::SendErrorLog(const std::string& errorLog) {
  XApp::PostMessage({"ClientErrorToPost", errorLog});
}

}  // namespace gannet
