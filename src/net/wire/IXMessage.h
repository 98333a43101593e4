#pragma once

#include <optional>
#include <string_view>

namespace gannet {

class LuaFunction;

// One received frame on its way to Lua. It is filled on the receive thread and then handed over, so
// one thread uses it at a time.
class IXMessage {
public:
  virtual ~IXMessage() = default;

  // Gives the message back to its pool.
  virtual void Reset() = 0;
  // Starts with the payload, and may be longer.
  virtual std::optional<std::string_view> GetBuffer() const = 0;
  virtual int GetLength() const = 0;
  virtual void ResetPosition() = 0;
  virtual bool IsValid() const = 0;
  virtual void Domessage(const LuaFunction& luaFunction) = 0;
};

}  // namespace gannet
