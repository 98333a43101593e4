#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

// A marker that scenes may carry. It has no behaviour.
class RandomFloat final : public Behaviour {};

}  // namespace gannet
