/*
 * Runs a command through a small shell wrapper that sends its output to a temporary file, then
 * returns that text with the exit status.
 */
#include "support/Process.h"

#include "platform/base/Files.h"
#include "support/ChildProcess.h"
#include "support/Paths.h"

namespace gannet::test {

ProcessResult RunProcess(const std::vector<std::string>& command) {
  const TempFolder folder;
  // The shell only redirects: the words reach the program as they are.
  std::vector<std::string> words = {"sh", "-c", R"(exec "$@" >"$0" 2>&1)", folder / "output"};
  // The shell takes the output path as $0 and these words as "$@". exec replaces the shell, so the
  // status is the program's own.
  words.insert(words.end(), command.begin(), command.end());
  const int status = ChildProcess(words, {"GANNET_TESTS=" + SourcePath("tests")}).Wait();
  return {status, files::Read(folder / "output")};
}

ProcessResult RunGannet(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), ExecutablePath());
  return RunProcess(arguments);
}

}  // namespace gannet::test
