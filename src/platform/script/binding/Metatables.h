#pragma once

#include "platform/script/binding/LuaLink.h"

// What makes native values behave in Lua. Each table is made for a state when first needed, and its
// members when first asked for. Scripts cannot reach the metatables.
namespace gannet {

// For the box of a value of this type.
void PushMetatable(lua_State* state, const Type& type, const Value& value);

void PushClassTable(lua_State* state, const Type& type);

// An empty callback reads as nil, so `object.onDone + fn` needs the operators on functions.
void LetFunctionsCombine(lua_State* state);

}  // namespace gannet
