/*
 * Carries out calls and table access from native code on Lua values held through a shared
 * LuaReference. A function call goes through an Invocation, which sets up the error handler and
 * the function, counts the arguments pushed and clears up in its destructor. Table access goes
 * through WithTable, where the table sits at index 1 and whatever the action pushes starts at 2.
 * Results are read into native values before the stack is given up.
 */
#include "platform/script/LuaHandles.h"

#include "platform/script/binding/LuaReference.h"
#include "platform/script/binding/LuaStack.h"

namespace gannet {
namespace {

// Runs the action with the table at index 1. Lua may release the handle meanwhile.
template <class Action>
void WithTable(std::shared_ptr<LuaReference> table, const Action& action) {
  // An empty handle skips the action, so the caller's result keeps its starting value: nil, 0 or
  // an empty list.
  if (table) {
    table->Link().Protect([&](lua_State* state) {
      table->Push(state);
      action(state);
    });
  }
}

void PushField(lua_State* state, const Value& key) {
  LuaStack::Push(state, key);
  // Replaces the key at index 2 with the field's value, which is why callers read index 2.
  lua_gettable(state, 1);
}

}  // namespace

LuaHandle::operator bool() const {
  return mReference && mReference->IsLive();
}

const void* LuaHandle::Identity() const {
  return *this ? mReference->Identity() : nullptr;
}

LuaHandle::operator Value() const {
  return static_cast<bool>(*this) ? Value::OfScript(mReference) : Value();
}

size_t LuaHandle::LiveCount() {
  return LuaReference::LiveCount();
}

void LuaHandle::Assign(const Value& value, Type::Kind kind) {
  if (value.IsNil()) {
    return;
  }
  const bool wantsTable = kind == Type::Kind::ScriptTable;
  auto* reference = static_cast<LuaReference*>(value.GetScript());
  // A value that is no script reference gives null here. The check comes before the assignment, so
  // a mismatch leaves the handle unchanged.
  if (reference == nullptr || reference->LuaType() != (wantsTable ? LUA_TTABLE : LUA_TFUNCTION)) {
    throw InvalidCastException("{} expected, got {}", wantsTable ? "table" : "function",
                               value.KindName());
  }
  mReference = reference->shared_from_this();
}

LuaFunction::Invocation::Invocation(const LuaFunction& function) {
  // For an empty handle or a closed state mState stays null. The push and run methods use it
  // unchecked, so callers must test the Invocation first.
  if (const LuaReference* reference = function.mReference.get(); reference && reference->IsLive()) {
    mHandler = reference->Link().BeginCall();
    mState = &reference->Link();
    reference->Push(mState->main);
  }
}

// Runs when an error is thrown too, so a failed call also reaches EndCall.
LuaFunction::Invocation::~Invocation() {
  if (mState != nullptr) {
    mState->EndCall(mHandler);
  }
}

void LuaFunction::Invocation::PushNumber(double number) {
  lua_pushnumber(mState->main, number);
  ++mArguments;
}

void LuaFunction::Invocation::PushText(std::string_view text) {
  LuaStack::PushText(mState->main, text);
  ++mArguments;
}

void LuaFunction::Invocation::PushHandle(const LuaHandle& handle) {
  // An empty handle is passed as nil and still counted, so later arguments keep their positions.
  handle.mReference ? handle.mReference->Push(mState->main) : lua_pushnil(mState->main);
  ++mArguments;
}

void LuaFunction::Invocation::PushValue(const Value& value) {
  LuaStack::Push(mState->main, value);
  ++mArguments;
}

void LuaFunction::Invocation::PushAll(Args values) {
  // The size is compared first, so the cast to int cannot cut it short. LUA_MINSTACK leaves spare
  // slots beyond the arguments themselves.
  if (values.size() > LUAI_MAXSTACK ||
      !lua_checkstack(mState->main, static_cast<int>(values.size()) + LUA_MINSTACK)) {
    throw StackOverflowException("too many arguments for Lua");
  }
  for (const Value& value : values) {
    PushValue(value);
  }
}

void LuaFunction::Invocation::Run(int results) {
  if (lua_pcall(mState->main, mArguments, results, mHandler) != LUA_OK) {
    mState->ThrowError();
  }
}

Value LuaFunction::Invocation::RunForResult() {
  Run(1);
  // lua_pcall replaces the function and its arguments with the results. With the handler at index
  // 1, the function was at 2 and the first result is now there.
  return LuaStack::Read(mState->main, mHandler + 1);
}

ValueList LuaFunction::Invocation::RunForAll() {
  Run(LUA_MULTRET);
  ValueList results;
  // The number of results is known only from the stack top: with the handler at 1 and three
  // results, they are at 2, 3 and 4. Without results the loop does not run.
  for (int index = mHandler + 1; index <= lua_gettop(mState->main); ++index) {
    results.push_back(LuaStack::Read(mState->main, index));
  }
  return results;
}

ValueList LuaFunction::CallForAll(Args arguments) const {
  Invocation call(*this);
  if (!call) {
    return {};
  }
  call.Push(arguments);
  return call.RunForAll();
}

Value LuaTable::Get(const Value& key) const {
  Value value;
  WithTable(mReference, [&](lua_State* state) {
    PushField(state, key);
    value = LuaStack::Read(state, 2);
  });
  return value;
}

void LuaTable::Set(const Value& key, const Value& value) const {
  WithTable(mReference, [&](lua_State* state) {
    LuaStack::Push(state, key);
    LuaStack::Push(state, value);
    lua_settable(state, 1);
  });
}

int LuaTable::Length() const {
  lua_Integer length = 0;
  WithTable(mReference, [&](lua_State* state) { length = luaL_len(state, 1); });
  // A `__len` metamethod can give any integer, so the length is checked before it is narrowed.
  return static_cast<int>(CheckedCount(length));
}

LuaFunction LuaTable::GetFunction(std::string_view key) const {
  LuaFunction function;
  WithTable(mReference, [&](lua_State* state) {
    LuaStack::PushText(state, key);
    lua_gettable(state, 1);
    function = LuaStack::FunctionAt(state, 2);
  });
  return function;
}

LuaTable LuaTable::GetTable(const Value& key) const {
  LuaTable table;
  WithTable(mReference, [&](lua_State* state) {
    PushField(state, key);
    table = LuaStack::TableAt(state, 2);
  });
  return table;
}

ValueMap LuaTable::Entries() const {
  ValueMap entries;
  WithTable(mReference, [&](lua_State* state) {
    // Each round has the key at 2 and the value at 3. Only the value is popped, because lua_next
    // needs the key to find the next entry; at the end it removes the key itself.
    for (lua_pushnil(state); lua_next(state, 1) != 0; lua_pop(state, 1)) {
      entries.emplace_back(LuaStack::Read(state, 2), LuaStack::Read(state, 3));
    }
  });
  return entries;
}

}  // namespace gannet
