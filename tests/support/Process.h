#pragma once

#include <string>
#include <vector>

namespace gannet::test {

struct ProcessResult {
  int status = 0;      // 128 plus the number for a signal
  std::string output;  // standard output and error together
};

// Runs a program to its end.
ProcessResult RunProcess(const std::vector<std::string>& command);

// Runs this build's `gannet` with these arguments.
ProcessResult RunGannet(std::vector<std::string> arguments);

}  // namespace gannet::test
