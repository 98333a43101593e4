#pragma once

#include "net/wire/IXMessage.h"
#include "net/wire/IXReadStream.h"
#include "platform/types/Object.h"

namespace gannet {

// The least that a message type needs, as a model for others. It is pooled like XMessageBase, but
// hands Lua the payload alone, and nothing at all for an empty frame.
class LuaMessageExample : public Bindable, public IXMessage {
public:
  static std::shared_ptr<IXMessage> create(IXReadStream& stream, int size);

  void init(IXReadStream& stream, int size);
  // Gives the message back to its pool.
  void clear();
  int getMsgType() const { return 0; }
  // The whole buffer as text.
  const std::string& toString() const { return mBuffer; }

  void Reset() override { clear(); }
  std::optional<std::string_view> GetBuffer() const override { return mBuffer; }
  int GetLength() const override { return mLength; }
  // It has no read position.
  void ResetPosition() override {}
  bool IsValid() const override { return true; }
  void Domessage(const LuaFunction& lusCall) override;

private:
  static constexpr size_t INITIAL_SIZE = 1024;

  std::string mBuffer = std::string(INITIAL_SIZE, '\0');
  int mLength = 0;
};

}  // namespace gannet
