/*
 * Converts between native Values and the Lua stack, in both directions. Push builds tables through
 * SetItems and SetEntries, and ReadAs takes them apart through ReadList, ReadMap and ReadStruct;
 * these come back to Push and ReadAs for nested content, with EnterTable at the start of each
 * level. Instances, structures, views and callbacks travel in a Box, and instances are looked up
 * in the INSTANCES table, which Prepare must have set up. Table indexes have to be absolute, since
 * the helpers push while they work.
 */
#include "platform/script/binding/LuaStack.h"

#include "platform/base/StringMap.h"
#include "platform/script/LuaState.h"
#include "platform/script/binding/LuaReference.h"
#include "platform/script/binding/Metatables.h"

namespace gannet {
namespace {

// A table with holes can claim any length.
constexpr size_t MAX_LIST_LENGTH = size_t{1} << 23;

// Its address is the registry key of the weak table that gives each instance one Lua value.
const char INSTANCES = 0;

// Tables can nest or contain themselves, so this checks the depth and reserves room before the
// recursion goes further.
void EnterTable(lua_State* state) {
  CheckStackDepth();
  luaL_checkstack(state, 8, nullptr);
}

void PushBox(lua_State* state, const Value& value, const Type& type) {
  if (LuaLink::Of(state).isClosing && Box::NeedsFinalizer(type, value)) {
    throw InvalidOperationException("the Lua state is closing: {} cannot be given to Lua",
                                    NameForLua(type));
  }
  // The metatable is fetched first and set last. Fetching it may raise an error, which must not
  // leave a box behind without its finalizer; and once it is set, Lua may finalize the box, whose
  // Value must exist by then.
  PushMetatable(state, type, value);
  new (lua_newuserdatauv(state, sizeof(Box), 0)) Box{.type = &type, .value = value};
  lua_insert(state, -2);
  lua_setmetatable(state, -2);
}

void PushInstance(lua_State* state, const Value& value) {
  const void* key =
      value.GetKind() == Value::Kind::Object ? value.GetObject().Identity() : value.GetInstance();
  luaL_checkstack(state, 8, nullptr);
  lua_rawgetp(state, LUA_REGISTRYINDEX, &INSTANCES);
  // The table's values are weak, so an entry goes when Lua collects the box, and the next push
  // makes a new one. Until then an instance comes back as the same userdata, so scripts can
  // compare it or use it as a key.
  if (lua_rawgetp(state, -1, key) == LUA_TNIL) {
    lua_pop(state, 1);
    PushBox(state, value, value.GetInstance()->GetClass());
    lua_pushvalue(state, -1);
    lua_rawsetp(state, -3, key);
  }
  lua_remove(state, -2);
}

void SetItems(lua_State* state, int table, const ValueList& items) {
  EnterTable(state);
  for (size_t i = 0; i < items.size(); ++i) {
    LuaStack::Push(state, items[i]);
    lua_rawseti(state, table, static_cast<lua_Integer>(i) + 1);
  }
}

void SetEntries(lua_State* state, int table, const ValueMap& entries) {
  EnterTable(state);
  for (const auto& [key, item] : entries) {
    // Lua raises an error when a nil key is set.
    if (!key.IsNil()) {
      LuaStack::Push(state, key);
      LuaStack::Push(state, item);
      lua_rawset(state, table);
    }
  }
}

void ClearTable(lua_State* state, int table) {
  for (lua_pushnil(state); lua_next(state, table) != 0;) {
    lua_pop(state, 1);
    // Clearing an existing field is allowed during lua_next. The key is copied because the
    // assignment takes one and the next step needs the other.
    lua_pushvalue(state, -1);
    lua_pushnil(state);
    lua_rawset(state, table);
  }
}

Value PopAs(lua_State* state, const Type& type) {
  Value value = LuaStack::ReadAs(state, lua_gettop(state), type);
  lua_pop(state, 1);
  return value;
}

Value ReadList(lua_State* state, int table, const Type& element) {
  const size_t length =
      CheckedCount(static_cast<long long>(lua_rawlen(state, table)), MAX_LIST_LENGTH);
  ValueList items;
  items.reserve(length);
  // A hole below the length becomes a nil item, so later items keep their places.
  for (size_t i = 1; i <= length; ++i) {
    lua_rawgeti(state, table, static_cast<lua_Integer>(i));
    items.push_back(PopAs(state, element));
  }
  return Value::OfList(std::move(items));
}

Value ReadMap(lua_State* state, int table, const Type& type) {
  ValueMap entries;
  for (lua_pushnil(state); lua_next(state, table) != 0;) {
    Value item = PopAs(state, *type.element);
    // The key is read in place and stays on the stack for lua_next. Read calls lua_tolstring for
    // strings alone: on a number key it would turn the key itself into a string and upset the
    // traversal.
    entries.emplace_back(LuaStack::ReadAs(state, lua_gettop(state), *type.key), std::move(item));
  }
  return Value::OfMap(std::move(entries));
}

// A number on the top of the stack for a field of floating point, such as each of a vector's, goes
// into the structure without a value between: scripts pass vectors as tables in every frame.
bool SetNumberField(lua_State* state, const Member& field, Value& structure) {
  // True means that the number has been set and popped; false leaves the stack as it was, for
  // PopAs. A string that looks like a number does not count as one here.
  const Type::Kind kind = field.ValueType().kind;
  if ((kind != Type::Kind::Float && kind != Type::Kind::Double) || !field.setter.isMethod ||
      lua_type(state, -1) != LUA_TNUMBER) {
    return false;
  }
  Argument prepared[2];
  prepared[0] = field.setter.parameters.front().Read(structure);
  prepared[1].number = lua_tonumber(state, -1);
  Value ignored;
  field.setter.thunk(field.setter, prepared, &ignored);
  lua_pop(state, 1);
  return true;
}

Value ReadStruct(lua_State* state, int table, const Type& type) {
  Value result = type.create();
  for (const Member& field : type.members) {
    if (field.IsField()) {
      lua_getfield(state, table, field.name.c_str());
      if (SetNumberField(state, field, result)) {
        continue;
      }
      // A field that is missing or nil keeps what create gave it: { x = 1 } for a structure of x
      // and y leaves y alone.
      if (Value given = PopAs(state, field.ValueType()); !given.IsNil()) {
        field.Set(result, std::move(given));
      }
    }
  }
  return result;
}

Value ReadCallback(lua_State* state, int index) {
  const LuaFunction function = LuaStack::FunctionAt(state, index);
  const LuaState* owner = LuaLink::Of(state).owner;
  const bool isHooked = owner != nullptr && owner->createCallback;
  return Value::OfCallback(isHooked ? owner->createCallback(function)
                                    : LuaState::MakeCallback(function));
}

}  // namespace

void LuaStack::Prepare(lua_State* state) {
  // The metatable { __mode = "v" } makes the values weak, so that the table does not itself keep
  // boxes alive. It has to be there before the first PushInstance, which indexes it.
  lua_newtable(state);
  lua_createtable(state, 0, 1);
  lua_pushliteral(state, "v");
  lua_setfield(state, -2, "__mode");
  lua_setmetatable(state, -2);
  lua_rawsetp(state, LUA_REGISTRYINDEX, &INSTANCES);
  LetFunctionsCombine(state);
}

void LuaStack::Push(lua_State* state, const Value& value) {
  // A value may count as nil whatever its kind, and then goes to Lua as nil.
  switch (value.IsNil() ? Value::Kind::Nil : value.GetKind()) {
    case Value::Kind::Nil:
      return lua_pushnil(state);
    case Value::Kind::Bool:
      return lua_pushboolean(state, value.AsBool());
    case Value::Kind::Integer:
      return lua_pushinteger(state, value.AsInteger());
    case Value::Kind::Float:
    case Value::Kind::Double:
      return lua_pushnumber(state, value.AsDouble());
    case Value::Kind::Text:
      return PushText(state, value.AsText());
    case Value::Kind::Object:
    case Value::Kind::Shared:
      return PushInstance(state, value);
    case Value::Kind::Struct:
    case Value::Kind::View:
      return PushBox(state, value, value.GetDataType());
    case Value::Kind::Callback:
      return PushBox(state, value, TypeOf<DynamicCallback>());
    case Value::Kind::Type:
      return PushClassTable(state, *value.AsType());
    case Value::Kind::List:
      lua_createtable(state, static_cast<int>(value.AsList().size()), 0);
      return SetItems(state, lua_gettop(state), value.AsList());
    case Value::Kind::Map:
      lua_createtable(state, 0, static_cast<int>(value.AsMap().size()));
      return SetEntries(state, lua_gettop(state), value.AsMap());
    case Value::Kind::Script:
      return static_cast<const LuaReference*>(value.GetScript())->Push(state);
  }
}

Value LuaStack::Read(lua_State* state, int index) {
  switch (lua_type(state, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
      return {};
    case LUA_TBOOLEAN:
      return lua_toboolean(state, index) != 0;
    case LUA_TNUMBER:
      // The subtype is kept: 1 is read as an integer, 1.0 as a floating-point number.
      return lua_isinteger(state, index) ? Value(lua_tointeger(state, index))
                                         : Value(lua_tonumber(state, index));
    case LUA_TSTRING:
      return Text(state, index);
    default:
      if (const Box* box = Box::At(state, index)) {
        return box->value;
      }
      if (const Type* type = ClassAt(state, index)) {
        return Value::OfType(type);
      }
      return Value::OfScript(std::make_shared<LuaReference>(state, index));
  }
}

Value LuaStack::ReadAs(lua_State* state, int index, const Type& type) {
  if (type.kind == Type::Kind::Optional) {
    // Nil needs no case of its own, since it falls through to Read below.
    return ReadAs(state, index, *type.element);
  }
  if (type.kind == Type::Kind::Callback && lua_isfunction(state, index)) {
    return ReadCallback(state, index);
  }
  if (lua_istable(state, index)) {
    EnterTable(state);
    switch (type.kind) {
      case Type::Kind::List:
        return ReadList(state, index, *type.element);
      case Type::Kind::Map:
        return ReadMap(state, index, type);
      case Type::Kind::Struct:
        return ReadStruct(state, index, type);
      case Type::Kind::ScriptTable:
        return TableAt(state, index);
      default:
        break;
    }
  }
  // A mismatch is not reported here. The value comes back as what it is, and a caller such as
  // LuaReference::ConvertTo checks it.
  return Read(state, index);
}

void LuaStack::Fill(lua_State* state, int index, const Value& content) {
  if (lua_istable(state, index)) {
    EnterTable(state);
    // Emptied first, as old keys would otherwise remain beside the new content: a table of three
    // items filled with two would keep its third. The table stays the same one, so the script sees
    // the change through its own variable.
    ClearTable(state, index);
    content.IsMap() ? SetEntries(state, index, content.AsMap())
                    : SetItems(state, index, content.AsList());
  } else if (Box* box = Box::At(state, index); box && box->value.GetKind() == Value::Kind::View) {
    const ListAccess& access = box->type->list;
    void* list = box->value.GetMutableData();
    while (access.size(list) > 0) {
      access.removeLast(list);
    }
    for (const Value& item : content.AsList()) {
      access.set(list, access.size(list), item);
    }
  }
}

bool LuaStack::RefreshClass(lua_State* state, int index, Box& box) {
  const Bindable* instance = box.value.GetInstance();
  if (instance == nullptr || box.type == &instance->GetClass()) {
    return false;
  }
  // The type is updated along with the metatable, so the next call finds them equal and returns
  // early. The index must be absolute, because the new metatable is on top of the stack when it is
  // used.
  box.type = &instance->GetClass();
  PushMetatable(state, *box.type, box.value);
  lua_setmetatable(state, index);
  return true;
}

const Type* LuaStack::ClassAt(lua_State* state, int index) {
  // A class table is recognised by its address, not by its content, so a copy that a script makes
  // of one is an ordinary table.
  const Type* const* found = lua_istable(state, index)
                                 ? Find(LuaLink::Of(state).classTables, lua_topointer(state, index))
                                 : nullptr;
  return found != nullptr ? *found : nullptr;
}

LuaFunction LuaStack::FunctionAt(lua_State* state, int index) {
  LuaFunction function;
  if (lua_isfunction(state, index)) {
    function.mReference = std::make_shared<LuaReference>(state, index);
  }
  return function;
}

LuaTable LuaStack::TableAt(lua_State* state, int index) {
  LuaTable table;
  if (lua_istable(state, index)) {
    table.mReference = std::make_shared<LuaReference>(state, index);
  }
  return table;
}

std::string NameForLua(const Type& type) {
  // A type's own name wins. Otherwise the name is built from the element's: an optional list of
  // floats without names of their own becomes "list of number or nil".
  if (!type.name.empty()) {
    return type.name;
  }
  switch (type.kind) {
    case Type::Kind::Bool:
      return "boolean";
    case Type::Kind::Integer:
    case Type::Kind::Enum:
      return "integer";
    case Type::Kind::Float:
    case Type::Kind::Double:
      return "number";
    case Type::Kind::Text:
      return "string";
    case Type::Kind::TypeValue:
      return "class";
    case Type::Kind::List:
      return "list of " + NameForLua(*type.element);
    case Type::Kind::Optional:
      return NameForLua(*type.element) + " or nil";
    case Type::Kind::Map:
    case Type::Kind::ScriptTable:
      return "table";
    case Type::Kind::Callback:
    case Type::Kind::ScriptFunction:
      return "function";
    default:
      return "value";
  }
}

}  // namespace gannet
