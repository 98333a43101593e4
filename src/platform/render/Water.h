#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

// Marks a water surface that is to reflect the scene. Only its enabled flag has a meaning.
class PlanarReflections final : public Behaviour {};

// Marks an object that floats. Only its enabled flag has a meaning.
class BuoyantObject final : public Behaviour {};

}  // namespace gannet
