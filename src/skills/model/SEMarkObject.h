#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet::skills {

// Marks the scene objects that a preview has made, so that the host can find and remove them.
class SEMarkObject : public Behaviour {};

}  // namespace gannet::skills
