/*
 * Declares the function that registers the skin classes with a type registry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterSkinTypes(TypeRegistry& types);

}  // namespace gannet
