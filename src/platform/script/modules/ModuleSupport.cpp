/*
 * Reports, from the state's LuaLink, whether that state is closing.
 */
#include "platform/script/modules/ModuleSupport.h"

#include "platform/script/binding/LuaLink.h"

namespace gannet::modules {

bool IsClosing(lua_State* state) {
  return LuaLink::Of(state).isClosing;
}

}  // namespace gannet::modules
