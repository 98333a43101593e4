#pragma once

#include <string>
#include <string_view>

namespace gannet::test {

// Feeds one input to a target for what comes from outside: "frames", "bundle", "template",
// "lists", "archive", "map", "markup", "message", the pictures "png" and "jpeg", the models "gltf"
// and "glb", "sound", "video", "font", and the JSON assets "skeleton", "atlas" and "sprite". The
// targets share one runtime, started at the first call and never destroyed. An orderly refusal is
// no failure; anything else escapes.
void RunFuzzTarget(const std::string& target, std::string_view bytes);

// Starts the shared runtime now, so that the first input's time is its own.
void StartFuzzTargets();

}  // namespace gannet::test
