// Gives scripts SQLite databases, encrypted when a key is passed. Open puts a connection in a Box,
// whose methods compile text with PrepareNext, bind the Lua arguments and step through the rows.
// What SQLite rejects is thrown as a Refusal and reaches the script as nil and a message, while
// wrong arguments raise a Lua error.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <string>

#include "platform/script/modules/ModuleSupport.h"
#include "platform/script/modules/Modules.h"

namespace gannet {
namespace {

using namespace modules;

constexpr int MAX_VALUE_BYTES = 64 << 20;
// Checked against the running total of a query, not against single values.
constexpr size_t MAX_RESULT_BYTES = 256 << 20;
// A flat charge for each cell, so that rows of nulls and numbers count too: at 64 bytes, 4194304
// such cells reach the limit of 256 MiB.
constexpr size_t BYTES_PER_CELL = 64;
// The database is at 1 and the SQL text at 2.
constexpr int FIRST_PARAMETER = 3;

struct Database {
  static constexpr const char* LUA_NAME = "database";
  // Accepts a null handle, and puts off the real close while statements of the connection are
  // still unfinalized.
  ~Database() { sqlite3_close_v2(handle); }
  sqlite3* handle = nullptr;
};

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// What the database refused, as opposed to a wrong call: it is returned, not raised.
struct Refusal {
  std::string message;
};

template <lua_CFunction Function>
int ReturningRefusals(lua_State* state) {
  try {
    // Refusal does not derive from std::exception, so it passes through the handler in Guarded and
    // is caught here.
    return Guarded<Function>(state);
  } catch (const Refusal& refusal) {
    return PushFailure(state, refusal.message);
  }
}

void RefuseOnFailure(sqlite3* handle, int result) {
  if (result != SQLITE_OK) {
    // sqlite3_errmsg describes the latest call on the connection, so no other call may come
    // between the failure and this line.
    throw Refusal{sqlite3_errmsg(handle)};
  }
}

bool MatchesAny(const char* name, std::initializer_list<const char*> patterns) {
  for (const char* pattern : patterns) {
    // sqlite3_strlike ignores the case of ASCII letters, and "%" matches any run of characters,
    // also an empty one. SQLite may pass a null name.
    if (name && sqlite3_strlike(pattern, name, 0) == 0) {
      return true;
    }
  }
  return false;
}

// These take raw pointers, or reconfigure the cipher or the schema under a live connection; the
// library does not survive wrong values for them.
int RefuseUnsafeSql(void*, int action, const char* first, const char* second, const char*,
                    const char*) {
  const bool unsafe =
      (action == SQLITE_PRAGMA &&
       MatchesAny(first, {"%cipher%", "%key", "%kdf_iter", "writable_schema"})) ||
      (action == SQLITE_FUNCTION && MatchesAny(second, {"fts3_tokenizer", "sqlcipher_export"}));
  return unsafe ? SQLITE_DENY : SQLITE_OK;
}

// SQLite reads these texts up to the first zero byte, so one inside would silently cut off the
// rest.
std::string CheckText(lua_State* state, int index) {
  const std::string_view text = CheckBytes(state, index);
  luaL_argcheck(state, text.find('\0') == text.npos, index, "contains a zero byte");
  return std::string(text);
}

// Compiles the next statement of `sql` and moves past it; empty when only blanks are left.
Statement PrepareNext(sqlite3* handle, const char*& sql) {
  sqlite3_stmt* statement = nullptr;
  // A blank or lone semicolon compiles to no statement, so the loop goes on. For "; SELECT 1" the
  // first round moves past the semicolon and the second returns the SELECT.
  while (!statement && *sql) {
    RefuseOnFailure(handle, sqlite3_prepare_v2(handle, sql, -1, &statement, &sql));
  }
  return {statement, sqlite3_finalize};
}

// Integers and floats keep their kind, and a boolean is stored as 0 or 1, so it reads back as a
// number. A string with a zero byte is bound as a blob, any other as UTF-8 text. SQLITE_TRANSIENT
// makes SQLite copy the bytes, so they need not outlive the call.
int BindValue(lua_State* state, int index, sqlite3_stmt* statement, int slot) {
  switch (lua_type(state, index)) {
    case LUA_TNIL:
      return sqlite3_bind_null(statement, slot);
    case LUA_TBOOLEAN:
      return sqlite3_bind_int(statement, slot, lua_toboolean(state, index));
    case LUA_TNUMBER:
      return lua_isinteger(state, index)
                 ? sqlite3_bind_int64(statement, slot, lua_tointeger(state, index))
                 : sqlite3_bind_double(statement, slot, lua_tonumber(state, index));
    case LUA_TSTRING: {
      const std::string_view text = CheckBytes(state, index);
      return text.find('\0') == text.npos
                 ? sqlite3_bind_text64(statement, slot, text.data(), text.size(), SQLITE_TRANSIENT,
                                       SQLITE_UTF8)
                 : sqlite3_bind_blob64(statement, slot, text.data(), text.size(), SQLITE_TRANSIENT);
    }
    default:
      return luaL_typeerror(state, index, "nil, boolean, number or string");
  }
}

void BindArguments(lua_State* state, sqlite3_stmt* statement) {
  // `execute(sql, 7)` called as a method has a stack of 3, so 3 - 3 + 1 gives one parameter. The
  // count must match exactly, zero included.
  const int given = lua_gettop(state) - FIRST_PARAMETER + 1;
  const int wanted = sqlite3_bind_parameter_count(statement);
  if (given != wanted) {
    luaL_error(state, "the statement takes %d parameters, got %d", wanted, given);
  }
  for (int i = 0; i < given; ++i) {
    // SQLite numbers its parameters from 1.
    RefuseOnFailure(sqlite3_db_handle(statement),
                    BindValue(state, FIRST_PARAMETER + i, statement, i + 1));
  }
}

bool NextRow(sqlite3_stmt* statement) {
  const int result = sqlite3_step(statement);
  if (result != SQLITE_ROW && result != SQLITE_DONE) {
    throw Refusal{sqlite3_errmsg(sqlite3_db_handle(statement))};
  }
  return result == SQLITE_ROW;
}

// Returns the number of bytes that the value holds.
size_t PushColumn(lua_State* state, sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      lua_pushnil(state);
      return 0;
    case SQLITE_INTEGER:
      lua_pushinteger(state, sqlite3_column_int64(statement, column));
      return 0;
    case SQLITE_FLOAT:
      lua_pushnumber(state, sqlite3_column_double(statement, column));
      return 0;
    // Text and blobs both become Lua strings. An empty blob comes back as a null pointer, for
    // which the size is set to 0.
    default: {
      const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
      const size_t size = data ? sqlite3_column_bytes(statement, column) : 0;
      lua_pushlstring(state, data, size);
      return size;
    }
  }
}

size_t PushRow(lua_State* state, sqlite3_stmt* statement) {
  const int columns = sqlite3_column_count(statement);
  size_t bytes = 0;
  lua_createtable(state, 0, columns);
  for (int column = 0; column < columns; ++column) {
    // The column name is the key, so of two columns with the same name the later one stays.
    lua_pushstring(state, sqlite3_column_name(statement, column));
    bytes += BYTES_PER_CELL + PushColumn(state, statement, column);
    lua_rawset(state, -3);
  }
  return bytes;
}

int Execute(lua_State* state) {
  const auto database = Box<Database>::Check(state, 1);
  const std::string text = CheckText(state, 2);
  const unsigned changesBefore = sqlite3_total_changes(database->handle);
  const char* sql = text.c_str();
  // Each statement gets the same arguments, so all those in one text must take the same number. No
  // transaction is opened here: statements that ran before a refused one keep their effect unless
  // the text began a transaction itself.
  while (const Statement statement = PrepareNext(database->handle, sql)) {
    BindArguments(state, statement.get());
    // Rows are stepped over and dropped; a statement takes full effect once it has run to its end.
    while (NextRow(statement.get())) {
    }
  }
  // The difference of the totals covers all statements of the text, not just the last.
  lua_pushinteger(state, sqlite3_total_changes(database->handle) - changesBefore);
  lua_pushinteger(state, sqlite3_last_insert_rowid(database->handle));
  return 2;
}

int Query(lua_State* state) {
  const auto database = Box<Database>::Check(state, 1);
  const std::string text = CheckText(state, 2);
  const char* sql = text.c_str();
  const Statement statement = PrepareNext(database->handle, sql);
  // The second call has to come back empty. A trailing semicolon or blank passes; another
  // statement does not.
  if (!statement || PrepareNext(database->handle, sql)) {
    throw Refusal{"a query is exactly one statement"};
  }
  // Must come before the result table is pushed, because the parameters are counted from the
  // height of the stack.
  BindArguments(state, statement.get());
  lua_newtable(state);
  size_t bytes = 0;
  for (lua_Integer row = 1; NextRow(statement.get()); ++row) {
    bytes += PushRow(state, statement.get());
    if (bytes > MAX_RESULT_BYTES) {
      throw Refusal{"the result is too large"};
    }
    lua_rawseti(state, -2, row);
  }
  return 1;
}

int Open(lua_State* state) {
  static constexpr luaL_Reg METHODS[] = {{"execute", ReturningRefusals<Execute>},
                                         {"query", ReturningRefusals<Query>},
                                         {"close", Box<Database>::Release},
                                         {nullptr, nullptr}};
  const std::string path = CheckText(state, 1);
  const std::string key = lua_isnoneornil(state, 2) ? "" : std::string(CheckBytes(state, 2));
  // The bound also makes the cast to int below lossless.
  luaL_argcheck(state, key.size() <= MAX_VALUE_BYTES, 2, "too long");

  // Owns the handle before anything can fail. SQLite usually hands one out even when opening
  // fails, and a Refusal thrown below then closes it.
  auto database = std::make_shared<Database>();
  const int opened = sqlite3_open(path.c_str(), &database->handle);
  sqlite3* handle = database->handle;
  RefuseOnFailure(handle, opened);
  // The key has to be set before the first read of the file. An empty one counts as none.
  if (!key.empty()) {
    RefuseOnFailure(handle, sqlite3_key(handle, key.data(), static_cast<int>(key.size())));
  }
  sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, MAX_VALUE_BYTES);
  sqlite3_set_authorizer(handle, RefuseUnsafeSql, nullptr);
  // A wrong key shows only at the first read.
  RefuseOnFailure(handle, sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr,
                                       nullptr, nullptr));
  Box<Database>::Push(state, std::move(database), METHODS);
  return 1;
}

}  // namespace

int OpenDatabaseModule(lua_State* state) {
  lua_newtable(state);
  lua_pushcfunction(state, ReturningRefusals<Open>);
  lua_setfield(state, -2, "open");
  return 1;
}

}  // namespace gannet
