/*
 * Declares the entry point that registers the animated widget types.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterAnimatedWidgetTypes(TypeRegistry& types);

}  // namespace gannet
