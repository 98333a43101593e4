#include "core/loaders/XScriptsLoaderBase.h"

#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "resources/files/XPath.h"

namespace gannet {
namespace {

std::string Normalise(std::string_view name) {
  constexpr std::string_view PROTOCOL_SUFFIX = ".pb";
  std::string_view kept;
  if (name.ends_with(XScriptsLoaderBase::LUA_LASTNAME)) {
    name.remove_suffix(XScriptsLoaderBase::LUA_LASTNAME.size());
  } else if (name.ends_with(PROTOCOL_SUFFIX)) {
    name.remove_suffix(PROTOCOL_SUFFIX.size());
    kept = PROTOCOL_SUFFIX;
  }
  return Replace(name, ".", "/").append(kept).append(XScriptsLoaderBase::LUA_LASTNAME);
}

std::string ScriptFolder() {
  return fmt::format("{}/{}", XPath::persistentDataPath, XScriptsLoaderBase::LUA_OUT_DIR);
}

}  // namespace

void XScriptsLoaderBase::Init() {
  MakeCurrent();
  canReadFileInMobile = files::IsFolder(ScriptFolder());
}

std::optional<std::string> XScriptsLoaderBase::ReadFile(std::string_view fileName) {
  return SearchingLuaInDisk(Normalise(fileName));
}

std::optional<std::string> XScriptsLoaderBase::SearchingLuaInDisk(std::string_view fileName) {
  if (!canReadFileInMobile) {
    return std::nullopt;
  }
  const std::string path = fmt::format("{}/{}", ScriptFolder(), fileName);
  return files::IsFile(path) ? std::optional(files::Read(path)) : std::nullopt;
}

}  // namespace gannet
