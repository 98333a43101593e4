/*
 * Turns the command line into either a run of the game or the packing of content, and the outcome
 * into an exit status. The options write straight into local variables while parsing, and the
 * types are registered only after the parse has succeeded. Errors of use give status 2, other
 * failures 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "app/Registrar.h"
#include "app/Run.h"
#include "platform/assets/Packer.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/host/Screen.h"
#include "platform/scene/Time.h"

namespace {

using namespace gannet;

constexpr int FAILURE = 1;
constexpr int WRONG_USE = 2;

// A side that is missing or is no number becomes 0, which the range test then refuses. So
// "720x1280" passes, while "720" and "1x2x3" both get height 0 and fail.
void ReadSize(const std::string& text, RunOptions& options) {
  const std::vector<std::string_view> sides = Split(text, "x");
  options.width = TryParseInt(sides.front()).value_or(0);
  options.height = sides.size() == 2 ? TryParseInt(sides.back()).value_or(0) : 0;
  if (std::min(options.width, options.height) < 1 ||
      std::max(options.width, options.height) > Screen::MAX_SIDE) {
    throw CLI::ValidationError("--size", "\"" + text + "\" is not a size such as 720x1280");
  }
}

void AddRunOptions(CLI::App& run, RunOptions& options) {
  run.add_option("PACKAGE", options.package, "What `gannet pack` wrote; an empty one by default");
  run.add_option("--data", options.dataFolder, "The persistent data folder");
  run.add_flag("--headless", options.isHeadless, "Open no window and no sound device");
  // The callback holds a reference to `options`, which must outlive the parse.
  run.add_option_function<std::string>(
      "--size", [&](const std::string& text) { ReadSize(text, options); }, "WxH, in pixels");
  // The clock caps each step of scaled time, so a longer one would leave the two clocks apart.
  run.add_option("--dt", options.fixedStep,
                 "Step the clock by these seconds, at full speed; at most 1/3")
      ->check(CLI::Validator(
          [](const std::string& text) -> std::string {
            const std::optional<float> step = TryParseFloat(text);
            // The validator accepts by returning an empty text; any other text is the error shown.
            // A NaN fails both comparisons and is refused too.
            if (step && *step >= 1e-6f && *step <= Time::MAX_DELTA_TIME) {
              return {};
            }
            return "\"" + text +
                   "\" is not a step from 0.000001 to 1/3 of a second, the clock's cap";
          },
          "SECONDS"));
  // With 0 no frame runs, though a script is still resumed once before the loop ends. Without the
  // option the count matches no frame.
  run.add_option("--frames", options.frames, "End after so many frames")
      ->check(CLI::NonNegativeNumber);
  run.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG file");
  run.add_option("--script", options.script, "Play this Lua file; the run ends with it");
}

// Hands the status back, so that a handler can report and return in one statement.
int Fail(int status, const char* message) {
  std::fprintf(stderr, "gannet: %s\n", message);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // A peer that has gone must be an error of the write, not the end of the process.
  std::signal(SIGPIPE, SIG_IGN);

  CLI::App command("The native client runtime of a Lua-driven mobile game.", "gannet");
  // Exactly one subcommand is required, so once `pack` is ruled out below, `run` was given.
  command.require_subcommand(1);

  RunOptions options;
  AddRunOptions(*command.add_subcommand("run", "Run a package"), options);

  std::string content;
  std::string package;
  std::string remote;
  CLI::App& pack = *command.add_subcommand("pack", "Check content and turn it into a package");
  pack.add_option("CONTENT", content, "The content folder")->required();
  pack.add_option("PACKAGE", package, "The folder to write")->required();
  pack.add_option("--remote", remote, "Where the bundles go that are fetched later");

  try {
    command.parse(argc, argv);
    RegisterEverything();
    if (pack.parsed()) {
      Packer::Pack(content, package, remote);
      ShutDown();
      return 0;
    }
    return Run(options) ? 0 : FAILURE;
  } catch (const CLI::Success& request) {
    // A request for help arrives as an exception as well. `CLI::Success` is itself a `CLI::Error`,
    // and that a `std::exception`, so the handlers must stay in this order.
    return command.exit(request);
  } catch (const CLI::Error& error) {
    return Fail(WRONG_USE, error.what());
  } catch (const std::exception& error) {
    // `Run` shuts down by itself only when it returns; if it or the packer raises, the shutdown
    // happens here.
    ShutDown();
    return Fail(FAILURE, error.what());
  }
}
