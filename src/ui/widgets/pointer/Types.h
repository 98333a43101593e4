/*
 * Declares the single call that describes the pointer widgets to a TypeRegistry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterPointerWidgetTypes(TypeRegistry& types);

}  // namespace gannet
