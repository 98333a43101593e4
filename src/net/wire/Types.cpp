/*
 * Describes the wire classes to the type registry, which makes them callable from Lua by name.
 * Three groups are registered: the byte and digest helpers, the two stream interfaces, then the
 * messages that implement them. Because Lua cannot express every C++ number type, an overloaded
 * write is either resolved from the value at run time or given a separate name for each width.
 */
#include "net/Types.h"
#include "net/XUtility.h"
#include "net/wire/LuaMessageExample.h"
#include "net/wire/XMessageBase.h"
#include "platform/script/LuaHandles.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {

namespace {

// Lua has two kinds of number: an integer is an int, or a long when it does not fit.
std::string NumberBytes(const Value& number, bool asc) {
  // A number that is not an integer is encoded as a 32-bit float, so it keeps single precision
  // only.
  if (!number.IsInteger()) {
    return XUtility::GetBytes(number.AsFloat(), asc);
  }
  const int64_t integer = number.AsInteger();
  // The value alone decides the width: 2147483647 gives 4 bytes and 2147483648 gives 8. Whoever
  // decodes them has to expect the right one.
  return std::in_range<int32_t>(integer) ? XUtility::GetBytes(number.AsInt(), asc)
                                         : XUtility::GetBytes(integer, asc);
}

// Picks the encoding from the kind of the Lua value: one byte for a bool, a count and the bytes
// for text, and `NumberBytes` for the rest. No integer becomes a short or a single byte this way.
void WriteValue(IXWriteStream& stream, const Value& value) {
  if (value.IsBool()) {
    stream.Write(value.AsBool());
  } else if (value.IsText()) {
    stream.Write(value.AsText());
  } else {
    // The bytes go through the overload with a length, since the one for text would put a 16-bit
    // count in front of the number.
    const std::string bytes = NumberBytes(value, true);
    stream.Write(bytes, static_cast<int>(bytes.size()));
  }
}

// `GetBytes` is bound to `NumberBytes`, so the width depends on the number passed. The two
// encryption overloads share one name and differ in how many arguments they take.
void DescribeUtility(TypeRegistry& types) {
  types.Statics("Gannet.XUtility")
      .Static("GetBytes", &NumberBytes)
      .Static("GetShort", &XUtility::GetShort)
      .Static("GetInt", &XUtility::GetInt)
      .Static("GetLong", &XUtility::GetLong)
      .Static("GetFloat", &XUtility::GetFloat)
      .Static("MD5Encrypt", &XUtility::MD5Encrypt)
      .Static("GetMD5HashFromFile", &XUtility::GetMD5HashFromFile)
      .Static("Encrypt_128_ECB", Pick<std::string_view>(&XUtility::Encrypt_128_ECB))
      .Static("Encrypt_128_ECB",
              Pick<std::string_view, std::string_view>(&XUtility::Encrypt_128_ECB));
}

void DescribeStreams(TypeRegistry& types) {
  types.Class<IXReadStream>("Gannet.IXReadStream")
      .Method("ReadFloat", &IXReadStream::ReadFloat)
      .Method("ReadDouble", &IXReadStream::ReadDouble)
      .Method("ReadShort", &IXReadStream::ReadShort)
      .Method("ReadInt", &IXReadStream::ReadInt)
      .Method("ReadLong", &IXReadStream::ReadLong)
      .Method("ReadString", &IXReadStream::ReadString)
      .Method("ReadByte", &IXReadStream::ReadByte)
      .Method("ReadChar", &IXReadStream::ReadChar)
      .Method("ReadBool", &IXReadStream::ReadBool)
      .Method("ReadUshort", &IXReadStream::ReadUshort)
      .Method("ReadUint", &IXReadStream::ReadUint)
      .Method("ReadUlong", &IXReadStream::ReadUlong)
      .Method("Read", Pick<int>(&IXReadStream::Read))
      .Method("Read", [](IXReadStream& self, std::string buffer, int count) {
        // The buffer is this function's own copy, so the filled bytes must be returned to reach
        // the caller. The result is never shorter than the buffer passed in: 4 bytes read into 10
        // return 10.
        self.Read(buffer, count);
        return buffer;
      });
  // With one argument `Write` goes to `WriteValue`; with bytes and a length it writes them raw.
  types.Class<IXWriteStream>("Gannet.IXWriteStream")
      .Method("Write", &WriteValue)
      .Method("Write", Pick<std::string_view, int>(&IXWriteStream::Write))
      .Method("GetBuffer", &IXWriteStream::GetBuffer)
      .Method("GetLength", &IXWriteStream::GetLength);
}

void DescribeMessages(TypeRegistry& types) {
  types.Class<IXMessage>("Gannet.IXMessage")
      .Method("Reset", &IXMessage::Reset)
      .Method("GetBuffer", &IXMessage::GetBuffer)
      .Method("GetLength", &IXMessage::GetLength)
      .Method("ResetPosition", &IXMessage::ResetPosition)
      .Method("IsValid", &IXMessage::IsValid)
      .Method("Domessage", &IXMessage::Domessage);
  // Each write name fixes the width whatever the value: 5 takes two bytes through `WriteShort` and
  // eight through `WriteLong`, while plain `Write` would choose four.
  types.Class<XMessageBase, Bindable, IXMessage, IXWriteStream, IXReadStream>("Gannet.XMessageBase")
      .New<>()
      .Static("Create", Pick<int>(&XMessageBase::Create))
      .Static("Create", Pick<IXReadStream&, int>(&XMessageBase::Create))
      .Static("Clear", &XMessageBase::Clear)
      .Method("Init", Pick<int>(&XMessageBase::Init))
      .Method("Init", Pick<IXReadStream&, int>(&XMessageBase::Init))
      .Method("WriteFloat", Pick<float>(&IXWriteStream::Write))
      .Method("WriteShort", Pick<int16_t>(&IXWriteStream::Write))
      .Method("WriteLong", Pick<int64_t>(&IXWriteStream::Write))
      .Method("WriteInt", Pick<int32_t>(&IXWriteStream::Write))
      .Method("WriteString", Pick<std::string_view>(&IXWriteStream::Write))
      .Method("WriteBytes", Pick<std::string_view, int>(&IXWriteStream::Write))
      .Method("WriteByte", Pick<uint8_t>(&IXWriteStream::Write))
      .Method("WriteChar", Pick<int8_t>(&IXWriteStream::Write))
      .Method("WriteBool", Pick<bool>(&IXWriteStream::Write));
  types.Class<LuaMessageExample, Bindable, IXMessage>("Gannet.LuaMessageExample")
      .New<>()
      .Static("create", &LuaMessageExample::create)
      .Method("init", &LuaMessageExample::init)
      .Method("clear", &LuaMessageExample::clear)
      .Method("getMsgType", &LuaMessageExample::getMsgType)
      .Method("toString", &LuaMessageExample::toString);
}

}  // namespace

// The interfaces are described ahead of the message classes that name them as bases.
void RegisterWireTypes(TypeRegistry& types) {
  DescribeUtility(types);
  DescribeStreams(types);
  DescribeMessages(types);
}

}  // namespace gannet
