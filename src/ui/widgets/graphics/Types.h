/*
 * Declares the call that describes the graphic widgets to a registry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterGraphicWidgetTypes(TypeRegistry& types);

}  // namespace gannet
