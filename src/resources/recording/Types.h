/*
 * Declares the registration of the resource recorder; the registry is only forward-declared.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterRecordingTypes(TypeRegistry& types);

}  // namespace gannet
