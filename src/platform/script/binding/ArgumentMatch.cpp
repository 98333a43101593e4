/*
 * Scores how well a Lua value fits a parameter and fills in the argument on the way. Complex sends
 * nil, tables and boxed objects to a function each, while optionals and list items go back through
 * Read. Where an argument cannot be filled directly, needsValue is set and only the cost counts.
 * Structures made of numbers have a shorter way: their fields are described once per type, their
 * names get shared places that the first PushFieldKeys freezes, and tables are then read straight
 * into raw storage.
 */
#include "platform/script/binding/ArgumentMatch.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "platform/base/Scope.h"

namespace gannet::match {
namespace {

// This is 10, so an object given to even its most distant base still beats a parameter that takes
// anything.
constexpr int MAX_CLASS_COST = ANYTHING - 2;
// What `PushFieldKeys` pushes at most, leaving room among a closure's 255 upvalues for others.
constexpr int MAX_FIELD_KEYS = 200;

int ForNil(const Parameter& parameter, Argument& argument, bool& needsValue) {
  if (parameter.mode == Parameter::Mode::Required) {
    return NONE;
  }
  // For nil an object costs 1, a type, list or optional 2, text 4 and anything 12, so a form
  // taking an object wins over one taking text. Read settles numbers before this point.
  switch (parameter.type->kind) {
    case Type::Kind::Bool:
    case Type::Kind::Struct:
      return NONE;
    case Type::Kind::Text:
      argument.text = "";
      return LOOSE;
    case Type::Kind::Class:
      argument.instance = nullptr;
      return WIDENED;
    case Type::Kind::TypeValue:
      argument.type = nullptr;
      return CONVERTED;
    default:
      needsValue = true;
      return parameter.type->kind == Type::Kind::Any ? ANYTHING : CONVERTED;
  }
}

int ForInstance(Box& box, const Type& wanted, Argument& argument) {
  argument.instance = box.value.GetInstance();
  if (argument.instance == nullptr) {
    return NONE;
  }
  // The cost is the number of steps up to the wanted class: 2 for a grandparent, and at most 10.
  if (const int distance = box.type->DistanceTo(wanted); distance >= 0) {
    return std::min(distance, MAX_CLASS_COST);
  }
  // The type of the box does not lead to the wanted one, so the object itself is asked: its real
  // class may be another than the one it was boxed as.
  return wanted.isInstance(*argument.instance) ? EXACT : NONE;
}

int ForBox(Box& box, const Parameter& parameter, Argument& argument, bool& needsValue) {
  const Type& wanted = *parameter.type;
  if (wanted.kind == Type::Kind::Class) {
    return ForInstance(box, wanted, argument);
  }
  if (wanted.kind == Type::Kind::Struct && box.type == &wanted) {
    // A required structure is given as writable data, so a method can change it. In any other mode
    // the const data is lent out, and the callee must not write to it.
    argument.structure = parameter.mode == Parameter::Mode::Required
                             ? box.value.GetMutableData()
                             : const_cast<void*>(box.value.GetData());
    return EXACT;
  }
  needsValue = true;
  if (box.type == &wanted) {
    return EXACT;
  }
  // One vector type can stand in for another, such as a Vector2 for a Vector3. Outside structures
  // the same kind is enough here; the elements of a list, for instance, are not compared.
  const bool isAlike = wanted.kind == Type::Kind::Struct ? wanted.isVector && box.type->isVector
                                                         : wanted.kind == box.type->kind;
  return isAlike ? LOOSE : NONE;
}

// The fewer fields are missing or left over, the better: {x, y} is a Vector2 before a Vector3.
int StructTableCost(lua_State* state, int table, int present, int missing) {
  int keys = 0;
  // Only the value is popped, because lua_next needs the key to go on. The table index must be
  // absolute, as these pushes would shift a relative one.
  for (lua_pushnil(state); lua_next(state, table) != 0; lua_pop(state, 1)) {
    ++keys;
  }
  // An empty table passes as a structure of defaults, while a table with only unknown keys does
  // not, nor does any table for a type without fields.
  if (present == 0 && (keys > 0 || missing == 0)) {
    return NONE;
  }
  // {x, y} costs 2 as a Vector2 and 2 + 1 = 3 as a Vector3; {x, y, z} costs 2 + 2 = 4 as a Vector2
  // and 2 as a Vector3. Fields found through a metatable are present but not among the counted
  // keys, which can make the difference negative, hence the lower limit.
  return CONVERTED + missing + 2 * std::clamp(keys - present, 0, 2);
}

int ForStructTable(lua_State* state, int table, const Type& type) {
  int present = 0;
  int missing = 0;
  for (const Member& field : type.members) {
    if (field.IsField()) {
      ++(lua_getfield(state, table, field.name.c_str()) == LUA_TNIL ? missing : present);
      lua_pop(state, 1);
    }
  }
  return StructTableCost(state, table, present, missing);
}

// Each field name of a number structure has one place among the keys of every state, from 0 up.
// The first call of `PushFieldKeys` fixes them: a structure described after it finds its new names
// by text.
struct FieldKeys {
  // The views point into the names of the members, so those must stay in place for as long as this
  // table is used.
  std::unordered_map<std::string_view, int> places;
  std::vector<std::string_view> names;
  int fixed = 0;  // how many each state holds
  bool isFixed = false;
};

std::optional<NumberStruct> DescribeNumbers(const Type& type) {
  if (type.kind != Type::Kind::Struct || type.create == nullptr || type.byteSize == 0 ||
      type.byteSize > sizeof(NumberStruct::prototype)) {
    return std::nullopt;
  }
  const Value prototype = type.create();
  NumberStruct layout;
  for (const Member& field : type.members) {
    if (!field.IsField()) {
      continue;
    }
    const Type::Kind kind = field.ValueType().kind;
    // One field of another kind rules out the whole type, and its tables are then judged by
    // ForStructTable.
    if ((kind != Type::Kind::Float && kind != Type::Kind::Double) || !field.setter.isMethod) {
      return std::nullopt;
    }
    layout.fields.push_back(&field);
    FieldKeys& keys = Immortal<FieldKeys>();
    // A name shared by several types keeps its first place: if x and y took 0 and 1, a later type
    // with x, y and z gets 0, 1 and 2.
    const auto [place, isNew] = keys.places.try_emplace(field.name, std::ssize(keys.names));
    if (isNew) {
      keys.names.push_back(field.name);
    }
    layout.keys.push_back(place->second);
  }
  if (layout.fields.empty()) {
    return std::nullopt;
  }
  // Fields missing from a script's table keep the values of this default instance.
  std::memcpy(layout.prototype, prototype.GetData(), type.byteSize);
  return layout;
}

// A list is judged by its first item; a bad one further on raises when it is read.
int ForListTable(lua_State* state, int table, const Type& element) {
  // A list of lists comes back here through Read and Complex, so every level checks the depth and
  // asks for its own room on the Lua stack.
  CheckStackDepth();
  luaL_checkstack(state, 4, nullptr);
  int cost = EXACT;
  if (lua_rawgeti(state, table, 1) != LUA_TNIL) {
    Argument ignored;
    bool needsValue = false;
    // An absolute index, because reading a nested table pushes more values and would shift -1.
    cost = Read(state, lua_gettop(state), {&element, Parameter::Mode::In}, ignored, needsValue);
    cost += cost == NONE ? 0 : Widening(state, lua_gettop(state), element);
  }
  lua_pop(state, 1);
  // Integers for a list of floats cost 2 + 1 = 3. The item's part is capped at 4, so a list of
  // anything costs 6, and an empty table costs 2.
  return cost == NONE ? NONE : CONVERTED + std::min(cost, LOOSE);
}

int ForTable(lua_State* state, int index, const Type& wanted, Argument& argument,
             bool& needsValue) {
  if (wanted.kind == Type::Kind::TypeValue) {
    argument.type = LuaStack::ClassAt(state, index);
    return argument.type != nullptr ? EXACT : NONE;
  }
  needsValue = true;
  switch (wanted.kind) {
    case Type::Kind::ScriptTable:
      // A class table can pass as a plain table, but at a cost, so that a form asking for a type
      // wins.
      return LuaStack::ClassAt(state, index) != nullptr ? CONVERTED : EXACT;
    case Type::Kind::Map:
      // Keys and values are not looked at here, so every table matches a map.
      return LOOSE;
    case Type::Kind::List:
      return ForListTable(state, index, *wanted.element);
    case Type::Kind::Struct:
      return ForStructTable(state, index, wanted);
    default:
      return NONE;
  }
}

}  // namespace

const NumberStruct* NumberStruct::For(const Type& type) {
  // A negative answer is kept too, so each type is described once. Entries of an unordered_map do
  // not move when it grows, so callers such as BoundMember can keep the pointer.
  auto& known = Immortal<std::unordered_map<const Type*, std::optional<NumberStruct>>>();
  auto found = known.find(&type);
  if (found == known.end()) {
    found = known.emplace(&type, DescribeNumbers(type)).first;
  }
  return found->second ? &*found->second : nullptr;
}

int NumberTable(lua_State* state, int table, const NumberStruct& layout, bool needsCost,
                void* storage) {
  // Copies the whole prototype whatever the size of the type, so the storage needs
  // Value::INLINE_SIZE bytes.
  std::memcpy(storage, layout.prototype, sizeof(layout.prototype));
  // The shape that a field's setter expects: the structure first, then the number.
  Argument prepared[2];
  prepared[0].structure = storage;
  Value ignored;
  int present = 0;
  int missing = 0;
  for (const Member* field : layout.fields) {
    const int type = lua_getfield(state, table, field->name.c_str());
    if (type == LUA_TNUMBER) {
      prepared[1].number = lua_tonumberx(state, -1, nullptr);
      field->setter.thunk(field->setter, prepared, &ignored);
      ++present;
    } else if (type == LUA_TNIL) {
      ++missing;
    } else {
      lua_pop(state, 1);
      return NOT_NUMBERS;
    }
    lua_pop(state, 1);
  }
  // Without rivals the left-over keys need no counting: {x = 1} for three fields gives 2 + 2 = 4
  // at once. With no field present, the full check has to tell an empty table from an unsuitable
  // one.
  return present > 0 && !needsCost ? CONVERTED + missing
                                   : StructTableCost(state, table, present, missing);
}

int PushFieldKeys(lua_State* state) {
  FieldKeys& keys = Immortal<FieldKeys>();
  if (!keys.isFixed) {
    // Describing every type now collects all their names before the number is frozen. Closures
    // already made hold exactly that many keys, so it must not change afterwards.
    for (const Type* type : Type::All()) {
      NumberStruct::For(*type);
    }
    keys.fixed = std::min(static_cast<int>(keys.names.size()), MAX_FIELD_KEYS);
    keys.isFixed = true;
  }
  luaL_checkstack(state, keys.fixed, nullptr);
  for (int i = 0; i < keys.fixed; ++i) {
    LuaStack::PushText(state, keys.names[static_cast<size_t>(i)]);
  }
  return keys.fixed;
}

bool PlainNumberTable(lua_State* state, int table, int firstKey, const NumberStruct& layout,
                      void* storage) {
  std::memcpy(storage, layout.prototype, sizeof(layout.prototype));
  Argument prepared[2];
  prepared[0].structure = storage;
  Value ignored;
  // Each value stays on the stack until the end; a C function has LUA_MINSTACK places for sure.
  const int top = lua_gettop(state);
  const int needed = static_cast<int>(layout.fields.size()) + 1;
  // With three values on the stack and four fields, 3 + 5 = 8 stays below LUA_MINSTACK, and the
  // call is saved.
  if (top + needed > LUA_MINSTACK) {
    luaL_checkstack(state, needed, nullptr);
  }
  const int fixed = Immortal<FieldKeys>().fixed;
  bool isGiven = false;
  for (size_t i = 0; i < layout.fields.size(); ++i) {
    const Member& field = *layout.fields[i];
    // A key at place 3 with firstKey 2 is upvalue 5. Names beyond the fixed ones have no upvalue
    // and are pushed as text.
    if (layout.keys[i] < fixed) {
      lua_pushvalue(state, lua_upvalueindex(firstKey + layout.keys[i]));
    } else {
      LuaStack::PushText(state, field.name);
    }
    const int type = lua_rawget(state, table);
    if (type == LUA_TNUMBER) {
      prepared[1].number = lua_tonumberx(state, -1, nullptr);
      field.setter.thunk(field.setter, prepared, &ignored);
      isGiven = true;
    } else if (type != LUA_TNIL) {
      // An unsuitable value cancels the fields read so far. The storage is then only partly
      // filled, and the caller must discard it.
      isGiven = false;
      break;
    }
  }
  lua_settop(state, top);
  return isGiven;
}

int Complex(lua_State* state, int index, const Parameter& parameter, Argument& argument,
            bool& needsValue) {
  const Type& wanted = *parameter.type;
  const int luaType = lua_type(state, index);
  Box* box = luaType == LUA_TUSERDATA ? Box::At(state, index) : nullptr;
  // A box that holds nil is treated just like Lua's own nil. Userdata that is no box leaves the
  // pointer null and ends in NONE below.
  if (luaType == LUA_TNIL || (box != nullptr && box->value.IsNil())) {
    return ForNil(parameter, argument, needsValue);
  }
  if (wanted.kind == Type::Kind::Any) {
    needsValue = true;
    return ANYTHING;
  }
  if (wanted.kind == Type::Kind::Optional) {
    // The element decides the cost, but what it filled in is not used: the optional itself is read
    // through a Value.
    const int cost =
        Read(state, index, {wanted.element, Parameter::Mode::In}, argument, needsValue);
    needsValue = true;
    return cost;
  }
  switch (luaType) {
    case LUA_TBOOLEAN:
      argument.boolean = lua_toboolean(state, index) != 0;
      return wanted.kind == Type::Kind::Bool ? EXACT : NONE;
    // Numbers are not turned into text as Lua's string functions would do; they reach the default
    // case and do not match.
    case LUA_TSTRING:
      argument.text = LuaStack::Text(state, index);
      return wanted.kind == Type::Kind::Text ? EXACT : NONE;
    case LUA_TFUNCTION:
      needsValue = true;
      return wanted.kind == Type::Kind::Callback || wanted.kind == Type::Kind::ScriptFunction
                 ? EXACT
                 : NONE;
    case LUA_TTABLE:
      return ForTable(state, index, wanted, argument, needsValue);
    default:
      return box != nullptr ? ForBox(*box, parameter, argument, needsValue) : NONE;
  }
}

}  // namespace gannet::match
