/*
 * Owns one Lua state through a shared link and does its stack work in lambdas given to the link's
 * Protect, from which results come out as handles or text. Running code takes two steps: the chunk
 * is loaded into a function handle, then that is called. Dotted paths are walked from the globals
 * down, and the same kind of walk creates the nested tables when types are bound. Closing only
 * cuts the link to its owner; the Lua state itself goes in the destructor.
 */
#include "platform/script/LuaState.h"

#include "platform/base/Console.h"
#include "platform/base/EmbeddedFile.h"
#include "platform/base/Text.h"
#include "platform/script/LuaFileLoader.h"
#include "platform/script/binding/LuaStack.h"
#include "platform/script/binding/Metatables.h"
#include "platform/script/binding/StandardLibrary.h"

namespace gannet {

std::span<const EmbeddedFile> StartScripts();

namespace {

constexpr std::string_view START_SCRIPT = "Engine";

// Only running out of memory outside a protected call gets here.
int Panic(lua_State* state) {
  LuaLink::Of(state).ThrowError();
}

// Pushes the table at this dotted path, making it and those above it when they are not there.
void PushNamespace(lua_State* state, std::string_view path) {
  // Splits at the last dot, so the parents are made first: "Engine.Console" pushes the globals,
  // then Engine, and then looks for "Console" in it.
  const size_t dot = path.rfind('.');
  dot == std::string_view::npos ? void(lua_pushglobaltable(state))
                                : PushNamespace(state, path.substr(0, dot));
  const std::string_view name = path.substr(dot + 1);
  LuaStack::PushText(state, name);
  // Raw access, so that the metamethods of a class table above take no part in the lookup.
  if (lua_rawget(state, -2) != LUA_TTABLE) {
    lua_pop(state, 1);
    const Type* type = Type::Find(path);
    // A hidden type, or one found under a name other than this path, gives only a plain table.
    type && type->name == path && !type->isHidden ? PushClassTable(state, *type)
                                                  : lua_newtable(state);
    LuaStack::PushText(state, name);
    lua_pushvalue(state, -2);
    // The stack is parent, new table, name, copy of the table, so -4 is the parent.
    lua_rawset(state, -4);
  }
  // Takes out the parent, so that each level of the recursion leaves exactly one table.
  lua_remove(state, -2);
}

template <class Handle>
Handle WarnIfMissing(Handle handle, bool logMiss, std::string_view kind, std::string_view path) {
  if (!handle && logMiss) {
    Console::LogWarning(fmt::format("Lua has no {} {}", kind, path));
  }
  return handle;
}

}  // namespace

LuaState::LuaState() : mLink(std::make_shared<LuaLink>()) {
  mLink->main = luaL_newstate();
  if (mLink->main == nullptr) {
    // A constructor that throws runs no destructor, so lua_close is not called with null.
    throw std::bad_alloc();
  }
  // The link's address also goes into the extra space of the main thread. Lua copies that space
  // into each new coroutine, so the link can be found from those too.
  mLink->owner = this;
  *static_cast<LuaLink**>(lua_getextraspace(mLink->main)) = mLink.get();
  lua_atpanic(mLink->main, Panic);
  mLink->PrepareStack();
  mLink->Protect([](lua_State* state) {
    LuaStack::Prepare(state);
    OpenStandardLibrary(state);
  });
}

LuaState::~LuaState() {
  Close();
  // Set before lua_close, which runs the remaining __gc metamethods: code called from them can
  // already see the flag.
  mLink->isClosing = true;
  lua_close(mLink->main);
}

void LuaState::Close() {
  // The Lua state stays allocated, so this can be called while Lua code is still running in it.
  mLink->owner = nullptr;
}

bool LuaState::IsOpen() const {
  return mLink->owner != nullptr;
}

void LuaState::Preload(const char* name, OpenModule open) {
  mLink->Protect([&](lua_State* state) {
    // `require` looks in this registry table first and runs the opener only when the module is
    // asked for.
    luaL_getsubtable(state, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
    lua_pushcfunction(state, open);
    lua_setfield(state, -2, name);
  });
}

void LuaState::BindTypes() {
  mLink->Protect([](lua_State* state) {
    for (const Type* type : Type::All()) {
      if (!type->isHidden) {
        // The order of the types does not matter: a nested name makes its parents on the way, and
        // a parent that is itself a visible type gets its class table then.
        PushNamespace(state, type->name);
        lua_pop(state, 1);
      }
    }
  });
}

void LuaState::Start() {
  const std::optional<std::string> own = LuaFileLoader::ReadFromCurrent(START_SCRIPT);
  // The embedded list must not be empty, since front() of an empty span is undefined.
  DoString(own ? *own : StartScripts().front().text, START_SCRIPT);
}

Value LuaState::DoString(std::string_view chunk, std::string_view chunkName) {
  return Load(chunk, chunkName).Call<Value>();
}

Value LuaState::DoFile(std::string_view fileName) {
  const std::optional<std::string> text = LuaFileLoader::ReadFromCurrent(fileName);
  if (!text) {
    throw LuaException(fmt::format("cannot open the script {}", fileName), {});
  }
  // With a leading @ Lua takes the chunk name for a file name and shows it as such in messages and
  // tracebacks.
  return DoString(*text, fmt::format("@{}", fileName));
}

Value LuaState::Require(std::string_view moduleName) {
  // A closed state finds no functions at all, so the warning is asked for only while it is open.
  return GetFunction("require", IsOpen()).Call<Value>(moduleName);
}

LuaFunction LuaState::Load(std::string_view chunk, std::string_view chunkName) {
  LuaFunction function;
  mLink->Protect([&](lua_State* state) {
    PushChunk(state, chunk, chunkName);
    function = LuaStack::FunctionAt(state, -1);
  });
  return function;
}

// Leaves only the last name in the path.
LuaTable LuaState::HolderOf(std::string_view& path) {
  LuaTable table = Globals();
  // For "a.b.c" this steps into a, then b, and leaves "c" for the caller to look up.
  for (size_t dot; (dot = path.find('.')) != std::string_view::npos; path.remove_prefix(dot + 1)) {
    table = table.GetTable(path.substr(0, dot));
  }
  return table;
}

LuaFunction LuaState::GetFunction(std::string_view path, bool logMiss) {
  // HolderOf shortens the view it is given, so it gets a copy and the warning can still show the
  // full path.
  std::string_view name = path;
  const LuaTable holder = HolderOf(name);
  return WarnIfMissing(holder.GetFunction(name), logMiss, "function", path);
}

LuaTable LuaState::GetTable(std::string_view path, bool logMiss) {
  std::string_view name = path;
  const LuaTable holder = HolderOf(name);
  return WarnIfMissing(holder.GetTable(name), logMiss, "table", path);
}

LuaTable LuaState::Globals() {
  LuaTable table;
  mLink->Protect([&](lua_State* state) {
    lua_pushglobaltable(state);
    table = LuaStack::TableAt(state, -1);
  });
  return table;
}

LuaTable LuaState::NewTable() {
  LuaTable table;
  mLink->Protect([&](lua_State* state) {
    lua_newtable(state);
    table = LuaStack::TableAt(state, -1);
  });
  return table;
}

LuaTable LuaState::ClassTable(const Type& type) {
  LuaTable table;
  mLink->Protect([&](lua_State* state) {
    PushClassTable(state, type);
    table = LuaStack::TableAt(state, -1);
  });
  return table;
}

std::string LuaState::Traceback(std::string_view message) {
  std::string text(message);
  mLink->Protect([&](lua_State* state) {
    // Level 0 is the function running now, so the trace starts at its caller. The message is
    // passed as a C string and ends at its first zero byte.
    luaL_traceback(state, state, text.c_str(), 1);
    text = LuaStack::Text(state, -1);
  });
  return text;
}

void LuaState::CollectGarbage() {
  mLink->Protect([](lua_State* state) { lua_gc(state, LUA_GCCOLLECT); });
}

DynamicCallback LuaState::MakeCallback(const LuaFunction& function, const LuaTable& self) {
  if (!function) {
    return nullptr;
  }
  // The lambda holds its own handles to the function and to self. The id is made from both, so
  // callbacks created separately from the same pair can be recognised as equal.
  return {[function, self](Args arguments) {
            return self ? function.Call<Value>(self, arguments) : function.Call<Value>(arguments);
          },
          CallbackId::Of(function.Identity(), self.Identity())};
}

lua_State* LuaState::Native() const {
  return mLink->main;
}

}  // namespace gannet
