#pragma once

namespace gannet {

class TypeRegistry;

// Everything in this folder.
void RegisterUiCoreTypes(TypeRegistry& types);

// Its parts.
void RegisterWindowTypes(TypeRegistry& types);
void RegisterPanelTypes(TypeRegistry& types);
void RegisterResNodeTypes(TypeRegistry& types);
void RegisterUiToolTypes(TypeRegistry& types);

}  // namespace gannet
