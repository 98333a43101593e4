/*
 * Declares the function that registers the bundle classes.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterBundleTypes(TypeRegistry& types);

}  // namespace gannet
