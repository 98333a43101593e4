#pragma once

namespace gannet {

class TypeRegistry;

// The switches and the logger, and all of the following.
void RegisterCoreTypes(TypeRegistry& types);

void RegisterRegistryTypes(TypeRegistry& types);
void RegisterScriptingTypes(TypeRegistry& types);
void RegisterStartupTypes(TypeRegistry& types);
void RegisterEventBusTypes(TypeRegistry& types);
void RegisterThreadTypes(TypeRegistry& types);

}  // namespace gannet
