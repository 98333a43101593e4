/*
 * Opens a Lua module with the functions load, encode and decode, which share one Schema as their
 * upvalue. Load parses a serialized descriptor set and builds its files into the schema's pool;
 * Encode and Decode look up a message type there by name and create a dynamic message for it, so
 * the type has to be loaded first. Data that cannot be loaded or decoded goes back through
 * PushFailure, while a table that cannot be encoded raises a Lua error.
 */
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <climits>

#include "platform/script/modules/ModuleSupport.h"
#include "platform/script/modules/Modules.h"
#include "platform/script/modules/ProtobufTables.h"

namespace gannet {
namespace {

using namespace modules;
namespace pb = google::protobuf;

// The message types loaded into one Lua state.
struct Schema {
  static constexpr const char* LUA_NAME = "protobuf schema";
  pb::DescriptorPool pool;
  // The factory points at the pool and is declared after it, so it is destroyed first. Messages
  // must in turn be gone before the factory, which is why Encode and Decode hold the Schema in a
  // local declared ahead of the message.
  pb::DynamicMessageFactory factory{&pool};
};

class FirstError : public pb::DescriptorPool::ErrorCollector {
public:
  void AddError(const std::string& file, const std::string& element, const pb::Message*,
                ErrorLocation, const std::string& message) override {
    if (text.empty()) {
      text = file + ": " + element + ": " + message;
    }
  }

  std::string text;
};

std::shared_ptr<Schema> SchemaOf(lua_State* state) {
  return Box<Schema>::Check(state, lua_upvalueindex(1));
}

std::unique_ptr<pb::Message> NewMessage(lua_State* state, Schema& schema) {
  const std::string name(CheckBytes(state, 1));
  const pb::Descriptor* type = schema.pool.FindMessageTypeByName(name);
  if (!type) {
    luaL_error(state, "no message type '%s' has been loaded", name.c_str());
  }
  return std::unique_ptr<pb::Message>(schema.factory.GetPrototype(type)->New());
}

bool Parse(std::string_view bytes, pb::Message& message) {
  const pb::LogSilencer silence;
  // Partial parsing leaves missing required fields to IsInitialized, so Decode can name them. The
  // size is checked before the cast to int.
  return bytes.size() <= INT_MAX &&
         message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()));
}

std::string MissingFields(const pb::Message& message) {
  return message.GetTypeName() + " lacks required fields: " + message.InitializationErrorString();
}

int Load(lua_State* state) {
  const auto schema = SchemaOf(state);
  pb::FileDescriptorSet files;
  if (!Parse(CheckBytes(state, 1), files)) {
    return PushFailure(state, "not a descriptor set");
  }
  // A file must follow the files it imports. Files built before a failing one stay in the pool.
  for (const pb::FileDescriptorProto& file : files.file()) {
    FirstError error;
    if (!schema->pool.BuildFileCollectingErrors(file, &error)) {
      return PushFailure(state, error.text);
    }
  }
  lua_pushboolean(state, true);
  return 1;
}

int Encode(lua_State* state) {
  const auto schema = SchemaOf(state);
  const auto message = NewMessage(state, *schema);
  luaL_checktype(state, 2, LUA_TTABLE);
  FillMessage(state, 2, *message);
  if (!message->IsInitialized()) {
    return luaL_error(state, "%s", MissingFields(*message).c_str());
  }
  PushBytes(state, message->SerializeAsString());
  return 1;
}

int Decode(lua_State* state) {
  const auto schema = SchemaOf(state);
  const auto message = NewMessage(state, *schema);
  const std::string_view buffer = CheckBytes(state, 2);
  const auto available = static_cast<lua_Integer>(buffer.size());
  const lua_Integer length = luaL_optinteger(state, 3, available);
  // With a 10-byte buffer, a length of 4 decodes the first 4 bytes and 11 raises.
  luaL_argcheck(state, length >= 0 && length <= available, 3, "out of range");
  if (!Parse(buffer.substr(0, length), *message)) {
    return PushFailure(state, "not a valid " + message->GetTypeName());
  }
  if (!message->IsInitialized()) {
    return PushFailure(state, MissingFields(*message));
  }
  PushMessage(state, *message);
  return 1;
}

}  // namespace

int OpenProtobufModule(lua_State* state) {
  static constexpr luaL_Reg FUNCTIONS[] = {{"load", Guarded<Load>},
                                           {"encode", Guarded<Encode>},
                                           {"decode", Guarded<Decode>},
                                           {nullptr, nullptr}};
  lua_newtable(state);
  Box<Schema>::Push(state, std::make_shared<Schema>());
  // Pops the schema and binds it to each function as upvalue 1, which leaves the table on top.
  luaL_setfuncs(state, FUNCTIONS, 1);
  return 1;
}

}  // namespace gannet
