/*
 * Holds the one script loader that all callers share and passes reads on to it.
 */
#include "platform/script/LuaFileLoader.h"

#include "platform/base/Scope.h"

namespace gannet {

const std::shared_ptr<LuaFileLoader>& LuaFileLoader::Current() {
  return Immortal<std::shared_ptr<LuaFileLoader>>();
}

void LuaFileLoader::SetCurrent(std::shared_ptr<LuaFileLoader> loader) {
  Immortal<std::shared_ptr<LuaFileLoader>>() = std::move(loader);
}

std::optional<std::string> LuaFileLoader::ReadFromCurrent(std::string_view fileName) {
  // The copy keeps the loader alive through ReadFile, even if SetCurrent replaces it meanwhile.
  const std::shared_ptr<LuaFileLoader> loader = Current();
  return loader ? loader->ReadFile(fileName) : std::nullopt;
}

}  // namespace gannet
