/*
 * Declares the one call that registers the script loader types.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterLoaderTypes(TypeRegistry& types);

}  // namespace gannet
