#pragma once


namespace gannet {

class TypeRegistry;

// Every facade.
void RegisterFacadeTypes(TypeRegistry& types);

}  // namespace gannet
