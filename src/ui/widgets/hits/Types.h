/*
 * Declares the call that describes the hit-area widgets to a registry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterHitAreaTypes(TypeRegistry& types);

}  // namespace gannet
