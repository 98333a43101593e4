#pragma once

#include <optional>
#include <string>

namespace gannet {

// What `gannet run` was asked for. An empty text means that the option was not given.
struct RunOptions {
  std::string package;
  std::string dataFolder;
  std::string screenshot;
  std::string script;
  std::optional<float> fixedStep;
  std::optional<int> frames;
  int width = 720;
  int height = 1280;
  bool isHeadless = false;
};

// Runs the game to its end, and tells whether the script, if there is one, went well. Raises when
// it cannot start.
bool Run(const RunOptions& options);

// Tells the behaviours that the application quits, stops the workers and destroys every object.
void ShutDown();

}  // namespace gannet
