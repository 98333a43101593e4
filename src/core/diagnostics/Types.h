/*
 * Declares the function that describes the diagnostic components to the registry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterDiagnosticsTypes(TypeRegistry& types);

}  // namespace gannet
