#include "platform/script/LuaFileLoader.h"

#include "platform/base/Scope.h"

namespace gannet {

const std::shared_ptr<LuaFileLoader>& LuaFileLoader::Current() {
  return Immortal<std::shared_ptr<LuaFileLoader>>();
}

void LuaFileLoader::MakeCurrent() {
  Immortal<std::shared_ptr<LuaFileLoader>>() = Share(this);
}

}  // namespace gannet
