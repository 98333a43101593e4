#pragma once

namespace gannet {

class TypeRegistry;

void RegisterLayoutTypes(TypeRegistry& types);
void RegisterUiEventTypes(TypeRegistry& types);
void RegisterControlTypes(TypeRegistry& types);

// Has the event system run every frame, after the devices were read.
void InstallEventSystem();

}  // namespace gannet
