/*
 * Declares the call that enters the model view types in a registry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterModelViewTypes(TypeRegistry& types);

}  // namespace gannet
