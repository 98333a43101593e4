/*
 * Declares the call that describes the camera types to a registry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterWorldCameraTypes(TypeRegistry& types);

}  // namespace gannet
