/*
 * Lets callers register the world object types without including their headers.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterWorldObjectTypes(TypeRegistry& types);

}  // namespace gannet
