#pragma once

namespace gannet {

class TypeRegistry;

// The skill model's classes and their menu entries, for editor tools. Lua sees none of them.
void RegisterSkillTypes(TypeRegistry& types);

}  // namespace gannet
