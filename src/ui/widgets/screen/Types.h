#pragma once

namespace gannet {

class TypeRegistry;

void RegisterScreenTypes(TypeRegistry& types);

}  // namespace gannet
