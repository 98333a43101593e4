/*
 * Declares the one call that describes the scene types to a registry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterSceneTypes(TypeRegistry& types);

}  // namespace gannet
