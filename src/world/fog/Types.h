/*
 * Declares the one call that adds the fog types to a registry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterFogTypes(TypeRegistry& types);

}  // namespace gannet
