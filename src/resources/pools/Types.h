/*
 * Declares the call that enters the pool classes in a type registry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterPoolTypes(TypeRegistry& types);

}  // namespace gannet
