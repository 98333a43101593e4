#pragma once

#include "platform/physics/Collider.h"

namespace gannet {

// Whether two shapes overlap or touch.
bool Overlap(const Collider& first, const Collider& second);

// For the frame loop, in each fixed step: finds the contacts of triggers, and tells both objects of
// those that have begun or ended. One whose collider was destroyed ends without notice.
void UpdateTriggers();

}  // namespace gannet
