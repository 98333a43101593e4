#pragma once

namespace gannet {

class TypeRegistry;

// The hidden class "Host.Phone", through which a test script drives the stand-in.
void RegisterPhoneTypes(TypeRegistry& types);

}  // namespace gannet
