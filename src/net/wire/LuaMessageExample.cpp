/*
 * Takes messages from a shared pool, fills them from a stream, hands their payload to Lua and
 * gives them back through `clear`.
 */
#include "net/wire/LuaMessageExample.h"

#include "net/wire/MessagePool.h"
#include "platform/base/Scope.h"
#include "platform/script/LuaHandles.h"

namespace gannet {
namespace {

auto& sMessageQueue = Immortal<MessagePool<LuaMessageExample>>();

}  // namespace

std::shared_ptr<IXMessage> LuaMessageExample::create(IXReadStream& stream, int size) {
  std::shared_ptr<LuaMessageExample> message = sMessageQueue.Take();
  message->init(stream, size);
  return message;
}

void LuaMessageExample::init(IXReadStream& stream, int size) {
  // A short frame overwrites only the start of a reused buffer, so `mLength` is what separates its
  // payload from older bytes.
  stream.Read(mBuffer, size);
  mLength = size;
}

void LuaMessageExample::clear() {
  sMessageQueue.GiveBack(Share(this));
}

void LuaMessageExample::Domessage(const LuaFunction& lusCall) {
  if (mLength > 0) {
    lusCall.Call(std::string_view(mBuffer).substr(0, static_cast<size_t>(mLength)));
  }
}

}  // namespace gannet
