#pragma once

namespace gannet::skills {

// The skill math's rectangle. It has no fields and no behaviour.
struct Rect {};

}  // namespace gannet::skills
