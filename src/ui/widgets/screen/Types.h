#pragma once

namespace gannet {

class TypeRegistry;

void RegisterScreenTypes(TypeRegistry& types);

// Lets start-up reach the screen adapter.
void InstallScreenAdapter();

}  // namespace gannet
