/*
 * Declares the function that describes the floating widgets to a registry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterFloatingTypes(TypeRegistry& types);

}  // namespace gannet
