/*
 * Declares the function that registers the tutorial component's type.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterTutorialTypes(TypeRegistry& types);

}  // namespace gannet
