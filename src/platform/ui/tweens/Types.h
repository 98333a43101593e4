/*
 * Declares the function that enters the UI tweens in a registry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterUiTweenTypes(TypeRegistry& types);

}  // namespace gannet
