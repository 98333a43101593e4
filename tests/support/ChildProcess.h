#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace gannet::test {

// A program that runs beside the test. It is killed with this object, and with the test's process.
class ChildProcess {
public:
  // The command is looked up on the PATH. `environment` adds "NAME=value" entries.
  explicit ChildProcess(const std::vector<std::string>& command,
                        const std::vector<std::string>& environment = {},
                        const std::vector<int>& inheritedDescriptors = {});
  ~ChildProcess() { Kill(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The exit status, or 128 plus the signal that ended it.
  int Wait();
  // Gives it no chance to tidy up.
  void Kill();

private:
  pid_t mId = -1;
  int mStatus = 0;
};

// Runs a command to its end and throws unless it succeeds.
void RunCommand(const std::vector<std::string>& command);

}  // namespace gannet::test
