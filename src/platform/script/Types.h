/*
 * Declares the one call that registers the script layer's types.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterScriptTypes(TypeRegistry& types);

}  // namespace gannet
