#pragma once

namespace gannet {

class TypeRegistry;

void RegisterHostTypes(TypeRegistry& types);

// Joins the frame.
void InstallHost();

}  // namespace gannet
