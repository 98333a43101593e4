/*
 * Declares the function that enters the file helpers in a TypeRegistry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterFileTypes(TypeRegistry& types);

}  // namespace gannet
