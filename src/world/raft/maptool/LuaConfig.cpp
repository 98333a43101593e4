/*
 * Finds a Lua data file under the project's script folder, runs it and hands the table it returns
 * to a callback. Do first checks that the file is there, then chooses the state: the main one if
 * it exists, otherwise a short-lived one whose modules come from the project folder. Both ways end
 * in Run.
 */
#include "world/raft/maptool/LuaConfig.h"

#include <filesystem>

#include "core/scripting/LuaClient.h"
#include "platform/base/Console.h"
#include "platform/base/Files.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/script/LuaFileLoader.h"
#include "platform/script/LuaState.h"

namespace gannet::HC {
namespace {

constexpr std::string_view EXTENSION = ".lua";

std::string_view WithoutExtension(std::string_view name) {
  return name.ends_with(EXTENSION) ? name.substr(0, name.size() - EXTENSION.size()) : name;
}

// Looks in the project's copy of the runtime's own scripts, then among all its scripts.
class ProjectLoader final : public LuaFileLoader {
public:
  std::optional<std::string> ReadFile(std::string_view fileName) override {
    // The extension comes off before dots turn into slashes and goes back on afterwards, so
    // "game.data.x" and "game.data.x.lua" both give "game/data/x.lua".
    const std::string relative = Replace(WithoutExtension(fileName), ".", "/").append(EXTENSION);
    for (const char* folder : {"Engine/", ""}) {
      const std::string path = LuaConfig::GetPath(folder + relative);
      if (files::StaysInside(relative) && files::IsFile(path)) {
        return files::ReadText(path);
      }
    }
    return std::nullopt;
  }
};

// Not through `require`, which would give a cached table or the game's packed copy of the file.
bool Run(LuaState& state, std::string_view path, const LuaConfig::Reader& call) {
  const std::string file = LuaConfig::GetPath(path);
  const LuaTable results = state.NewTable();
  // The result passes through slot 1 of a scratch table, so that GetTable can give it as a table
  // handle. The "@" marks the chunk's name as a file name in Lua's error messages.
  results.Set(1, state.Load(files::ReadText(file), "@" + file).Call<Value>(WithoutExtension(path)));
  const LuaTable table = results.GetTable(1);
  call(table);
  return static_cast<bool>(table);
}

bool RunInTemporaryState(std::string_view path, const LuaConfig::Reader& call) {
  // Declared before the state, so it runs after the state is destroyed, and also when the file
  // raises.
  const ScopeExit restore(
      [earlier = LuaFileLoader::Current()] { LuaFileLoader::SetCurrent(earlier); });
  LuaFileLoader::SetCurrent(std::make_shared<ProjectLoader>());
  LuaState state;
  state.BindTypes();
  state.Start();
  return Run(state, path, call);
}

}  // namespace

std::string LuaConfig::GetPath(std::string_view name) {
  return std::filesystem::path(ProjectDataDir) / ScriptsDir / name;
}

bool LuaConfig::Do(std::string_view path, const Reader& call) {
  if (!files::IsFile(GetPath(path))) {
    Console::Log("配置未找到:" + GetPath(path));
    return false;
  }
  Console::Log(fmt::format("LoadFromLuaConfig:{}", WithoutExtension(path)));
  LuaState* state = LuaClient::GetMainState();
  return state != nullptr ? Run(*state, path, call) : RunInTemporaryState(path, call);
}

}  // namespace gannet::HC
