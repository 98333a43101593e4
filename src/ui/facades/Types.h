/*
 * Declares the facade registration functions, of which RegisterFacadeTypes runs the other five on
 * the registry it is given.
 */
#pragma once

namespace gannet {

class TypeRegistry;

// Every facade.
void RegisterFacadeTypes(TypeRegistry& types);
void RegisterElementFacadeTypes(TypeRegistry& types);
void RegisterTextFacadeTypes(TypeRegistry& types);
void RegisterFloatingFacadeTypes(TypeRegistry& types);
void RegisterPictureFacadeTypes(TypeRegistry& types);
void RegisterMotionFacadeTypes(TypeRegistry& types);

}  // namespace gannet
