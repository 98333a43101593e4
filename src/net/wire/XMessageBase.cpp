/*
 * Keeps a payload in a buffer that is reused through the pool. Reads and writes advance the same
 * position, and `mEnd` stops the reads, so what an earlier, longer payload left in the buffer is
 * not read as part of this one.
 */
#include "net/wire/XMessageBase.h"

#include "net/wire/MessagePool.h"
#include "platform/base/Scope.h"
#include "platform/script/LuaHandles.h"

namespace gannet {
namespace {

constexpr size_t MAX_LEFTOVER = 4096;

MessagePool<XMessageBase>& sMessageQueue = Immortal<MessagePool<XMessageBase>>();

}  // namespace

std::shared_ptr<XMessageBase> XMessageBase::Create(int /*typeID*/) {
  std::shared_ptr<XMessageBase> message = sMessageQueue.Take();
  message->StartOver(0);
  return message;
}

std::shared_ptr<IXMessage> XMessageBase::Create(IXReadStream& stream, int size) {
  std::shared_ptr<XMessageBase> message = sMessageQueue.Take();
  message->Init(stream, size);
  return message;
}

void XMessageBase::Clear() {
  sMessageQueue.Clear();
}

void XMessageBase::Init(IXReadStream& stream, int size) {
  // Matters when a message is filled from itself: the read then starts at its first byte.
  ResetPosition();
  stream.Read(mStream, size);
  StartOver(size);
  // Lua is handed the whole buffer, so one huge frame would slow down every later one.
  if (mStream.size() - mEnd > MAX_LEFTOVER) {
    // A 100-byte frame in a buffer of 5000 leaves 4900 over and is trimmed.
    mStream.resize(mEnd);
    mStream.shrink_to_fit();
  }
}

void XMessageBase::Reset() {
  ResetPosition();
  sMessageQueue.GiveBack(Share(this));
}

void XMessageBase::Domessage(const LuaFunction& luaFunction) {
  luaFunction.Call(mStream, mLength);
}

void XMessageBase::ReadBytes(std::string& buffer, int count) {
  CopyOut({mStream.data(), mEnd}, mPosition, buffer, count);
}

void XMessageBase::Append(std::string_view bytes) {
  // Overwrites in place and grows at the end: at position 2 of 4 bytes, appending 3 replaces the
  // last two and extends the buffer to 5.
  mStream.replace(mPosition, bytes.size(), bytes);
  mPosition += bytes.size();
  mEnd = std::max(mEnd, mPosition);
}

void XMessageBase::StartOver(int length) {
  mPosition = 0;
  mEnd = static_cast<size_t>(length);
  mLength = length;
}

}  // namespace gannet
