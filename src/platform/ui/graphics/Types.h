/*
 * Declares the single call that registers the UI graphic types.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterGraphicTypes(TypeRegistry& types);

}  // namespace gannet
