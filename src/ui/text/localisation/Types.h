/*
 * Declares the one call that describes the localisation classes to a registry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterLocalisationTypes(TypeRegistry& types);

}  // namespace gannet
