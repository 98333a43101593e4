#pragma once

#include "platform/script/LuaHandles.h"

namespace gannet {

// What an object that is bound to a Lua table offers.
class IXModule {
public:
  virtual bool HasScript() const = 0;
  virtual void AttachScript(LuaTable table, bool callawake) = 0;
  virtual LuaFunction GetFunction(std::string_view methodName) const = 0;
  virtual LuaTable GetTable() const = 0;

protected:
  ~IXModule() = default;
};

}  // namespace gannet
