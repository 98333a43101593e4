/*
 * Declares the registration of the canvas skeleton type with a registry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterUiSkeletonTypes(TypeRegistry& types);

}  // namespace gannet
