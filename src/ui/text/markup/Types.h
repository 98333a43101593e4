/*
 * Declares the call that describes the markup text types to a registry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterMarkupTextTypes(TypeRegistry& types);

}  // namespace gannet
