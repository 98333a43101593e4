/*
 * Starts a program by fork and exec, collects its exit status once, and kills it if it is still
 * running when its owner lets go. Wait and Kill share the process id: a positive one means that
 * the child has not been collected yet.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/base/Exception.h"
#include "platform/base/Text.h"

namespace gannet::test {

ChildProcess::ChildProcess(const std::vector<std::string>& command,
                           const std::vector<std::string>& environment,
                           const std::vector<int>& inheritedDescriptors) {
  // env applies the "NAME=value" words that come first, then finds the command on the PATH.
  std::vector<std::string> words = {"/usr/bin/env"};
  words.insert(words.end(), environment.begin(), environment.end());
  words.insert(words.end(), command.begin(), command.end());
  // These point into `words`, which must not change from here on. They are built before the fork,
  // so the child need not allocate memory, which is unsafe after forking a process with several
  // threads.
  std::vector<char*> arguments;
  for (std::string& word : words) {
    arguments.push_back(word.data());
  }
  arguments.push_back(nullptr);

  mId = fork();
  if (mId < 0) {
    throw IOException("cannot start {}", command.front());
  }
  if (mId == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (const int descriptor : inheritedDescriptors) {
      // Clears the close-on-exec flag, in the child alone, so the descriptor keeps its number in
      // the new program.
      fcntl(descriptor, F_SETFD, 0);
    }
    execv(arguments.front(), arguments.data());
    // Reached when execv fails. _exit skips the exit handlers and buffers copied from the parent.
    _exit(127);
  }
}

int ChildProcess::Wait() {
  if (mId > 0) {
    int status = 0;
    TEMP_FAILURE_RETRY(waitpid(mId, &status, 0));
    // A child ended by SIGKILL, signal 9, gives 137.
    mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // A later Wait returns the kept status, and Kill cannot hit an unrelated process that has been
    // given the same id.
    mId = -1;
  }
  return mStatus;
}

void ChildProcess::Kill() {
  if (mId > 0) {
    kill(mId, SIGKILL);
    Wait();
  }
}

void RunCommand(const std::vector<std::string>& command) {
  if (const int status = ChildProcess(command).Wait(); status != 0) {
    throw IOException("\"{}\" ended with status {}", Join(command, " "), status);
  }
}

}  // namespace gannet::test
