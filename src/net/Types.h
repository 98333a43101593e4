#pragma once

namespace gannet {

class TypeRegistry;

// Everything in this folder.
void RegisterNetTypes(TypeRegistry& types);

// Its parts.
void RegisterWireTypes(TypeRegistry& types);
void RegisterBridgeTypes(TypeRegistry& types);
void RegisterServiceTypes(TypeRegistry& types);

}  // namespace gannet
