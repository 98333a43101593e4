#pragma once

struct lua_State;

namespace google::protobuf {
class Message;
}

namespace gannet::modules {

// Sets the fields of `message` from the table at `index`. Raises a Lua error that names the field
// when a value does not fit it.
void FillMessage(lua_State* state, int index, google::protobuf::Message& message);

// Pushes the message as a plain table.
void PushMessage(lua_State* state, const google::protobuf::Message& message);

}  // namespace gannet::modules
