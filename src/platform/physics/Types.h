#pragma once

namespace gannet {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);
// Joins the frame, for trigger contacts.
void InstallPhysics();

}  // namespace gannet
