/*
 * Declares the call that describes the effect types to a registry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterWorldEffectTypes(TypeRegistry& types);

}  // namespace gannet
