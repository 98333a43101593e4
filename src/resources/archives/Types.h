/*
 * Declares the function that enters the archive types in a registry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterArchiveTypes(TypeRegistry& types);

}  // namespace gannet
