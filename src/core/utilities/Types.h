/*
 * Declares the single entry point that describes the utility classes to a registry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterUtilityTypes(TypeRegistry& types);

}  // namespace gannet
