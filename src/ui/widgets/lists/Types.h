/*
 * Declares the single function that registers the list widgets' types.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterListTypes(TypeRegistry& types);

}  // namespace gannet
