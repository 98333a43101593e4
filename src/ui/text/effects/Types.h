/*
 * Declares the call that registers the text effect component types.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterTextEffectTypes(TypeRegistry& types);

}  // namespace gannet
