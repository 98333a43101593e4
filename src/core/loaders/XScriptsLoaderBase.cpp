/*
 * Reads a script by bringing its name to one form, then asking the disk lookup and, if that finds
 * nothing, the bundle lookup. Both lookups are virtual, so a derived loader changes where scripts
 * come from while `ReadFile` keeps the order. `Init` must run before loose files are seen, and
 * `Reload` before this loader's own bundle is.
 */
#include "core/loaders/XScriptsLoaderBase.h"

#include "net/bridge/XPlatform.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "resources/bundles/XAssetBundleManager.h"
#include "resources/files/XPath.h"

namespace gannet {
namespace {

// Only dots left after the suffix is cut become slashes. "game.ui.main.lua" gives
// "game/ui/main.lua", and "net.login.pb" gives "net/login.pb.lua", its ".pb" being put back after
// the replacement.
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
  // Checked once here, so a folder that is created later is not noticed until the next `Init`.
  canReadFileInMobile = files::IsFolder(ScriptFolder());
}

std::optional<std::string> XScriptsLoaderBase::ReadFile(std::string_view fileName) {
  const std::string name = Normalise(fileName);
  std::optional<std::string> script = SearchingLuaInDisk(name);
  // The test is for a value, not for text, so an empty loose script still hides the one in the
  // bundle.
  return script ? std::move(script) : SearchingLuaInAssetBundle(name);
}

Task XScriptsLoaderBase::InitAsync(std::string /*abManifestName*/) {
  MakeCurrent();
  return {};
}

bool XScriptsLoaderBase::Reload() {
  // The old bundle is closed before the same file is opened again.
  Close(scriptBundle);
  scriptBundle = LoadScriptsBundle(LUA_BUNDLE_NAME);
  return true;
}

void XScriptsLoaderBase::Clear() {
  Close(scriptBundle);
}

std::string XScriptsLoaderBase::GetBundlePath(std::string_view bundleName) {
  return fmt::format("{}/{}", LUA_OUT_DIR, bundleName);
}

Ref<AssetBundle> XScriptsLoaderBase::LoadScriptsBundle(std::string_view bundleName) {
  return XPlatform::isEditorMode ? nullptr
                                 : XAssetBundleManager::CreateFromFile(GetBundlePath(bundleName));
}

std::string XScriptsLoaderBase::AssetNameOf(std::string_view fileName) {
  // Folders are flattened, so "a/b_c.lua" and "a_b/c.lua" both become "a_b_c.lua.bytes" and cannot
  // be told apart within one bundle.
  return Replace(ToLower(fileName), "/", "_") + ".bytes";
}

std::optional<std::string> XScriptsLoaderBase::ReadScript(const Ref<AssetBundle>& bundle,
                                                          std::string_view assetName) {
  const Ref<TextAsset> asset = bundle ? bundle->LoadAsset<TextAsset>(assetName) : nullptr;
  if (!asset) {
    return std::nullopt;
  }
  // The text is taken into a string of its own before the asset is unloaded.
  std::string bytes = asset->GetBytes();
  Resources::UnloadAsset(asset);
  return bytes;
}

void XScriptsLoaderBase::Close(Ref<AssetBundle>& bundle) {
  // The caller's handle is emptied before the unload, so closing twice does nothing.
  if (const Ref<AssetBundle> open = std::exchange(bundle, nullptr)) {
    open->Unload(true);
  }
}

std::optional<std::string> XScriptsLoaderBase::SearchingLuaInAssetBundle(
    std::string_view fileName) {
  return ReadScript(scriptBundle, AssetNameOf(fileName));
}

std::optional<std::string> XScriptsLoaderBase::SearchingLuaInDisk(std::string_view fileName) {
  if (!canReadFileInMobile) {
    return std::nullopt;
  }
  const std::string path = fmt::format("{}/{}", ScriptFolder(), fileName);
  return files::IsFile(path) ? std::optional(files::Read(path)) : std::nullopt;
}

}  // namespace gannet
