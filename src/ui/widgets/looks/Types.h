/*
 * Declares the call that enters the look widgets in a registry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterLookTypes(TypeRegistry& types);

}  // namespace gannet
