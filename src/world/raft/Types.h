/*
 * Declares the one call that describes the raft's types to a registry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterRaftTypes(TypeRegistry& types);

}  // namespace gannet
