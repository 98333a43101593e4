#pragma once

#include <string>
#include <string_view>

namespace gannet::test {

// Feeds one input to a target for what comes from outside: "frames", "bundle", "template",
// "lists", "archive", "map", "markup" or "message". The targets share one runtime, started at the
// first call and never destroyed. An orderly refusal is no failure; anything else escapes.
void RunFuzzTarget(const std::string& target, std::string_view bytes);

}  // namespace gannet::test
