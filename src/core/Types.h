#pragma once

namespace gannet {

class TypeRegistry;

void RegisterCoreTypes(TypeRegistry& types);

}  // namespace gannet
