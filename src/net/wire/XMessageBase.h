#pragma once

#include "net/wire/IXMessage.h"
#include "net/wire/IXReadStream.h"
#include "net/wire/IXWriteStream.h"
#include "platform/types/Object.h"

namespace gannet {

// The pooled message: a payload with one position for reads and writes. It is in use from `Create`
// to `Reset`; one that is never given back goes with its last holder.
class XMessageBase : public Bindable, public IXMessage, public IXWriteStream, public IXReadStream {
public:
  // An empty message. The type id is not used.
  static std::shared_ptr<XMessageBase> Create(int typeID);
  // The network module's default creator.
  static std::shared_ptr<IXMessage> Create(IXReadStream& stream, int size);
  // Empties the pool.
  static void Clear();

  void Init(int /*typeID*/) { ResetPosition(); }
  void Init(IXReadStream& stream, int size);

  void Reset() override;
  // The whole backing buffer, with a little of what longer payloads left behind this one.
  std::optional<std::string_view> GetBuffer() const override { return mStream; }
  // Of the frame that it was filled from; writes do not change it.
  int GetLength() const override { return mLength; }
  void ResetPosition() override { mPosition = 0; }
  bool IsValid() const override { return true; }
  void Domessage(const LuaFunction& luaFunction) override;

private:
  void ReadBytes(std::string& buffer, int count) override;
  void Append(std::string_view bytes) override;
  void StartOver(int length);

  std::string mStream;
  size_t mPosition = 0;
  // Reads stop here: at the end of the payload, or of what has been written.
  size_t mEnd = 0;
  int mLength = 0;
};

}  // namespace gannet
