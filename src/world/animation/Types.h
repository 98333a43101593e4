/*
 * Declares the function that registers this directory's behaviours with a TypeRegistry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterWorldAnimationTypes(TypeRegistry& types);

}  // namespace gannet
