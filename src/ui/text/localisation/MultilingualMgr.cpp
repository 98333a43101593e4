/*
 * Holds the current language number and turns it into texts, asset names and fonts. Texts come
 * from a Lua function, names from a suffix table keyed by language, and fonts from a flat list in
 * the settings asset. SwitchLanguage stores the number and then notifies the subscribers, which
 * ask back for what they show. SetLuaTable has to come before texts are wanted, as every key gives
 * "ABC" until then.
 */
#include "ui/text/localisation/MultilingualMgr.h"

#include "platform/assets/Resources.h"
#include "platform/base/Console.h"
#include "platform/base/Scope.h"
#include "platform/ui/text/Font.h"
#include "resources/bundles/XAssetBundleManager.h"

namespace gannet {
namespace {

struct SharedFontData {
  Ref<MultilingualFontData> instance;
};

struct SharedManager {
  std::shared_ptr<MultilingualMgr> instance = std::make_shared<MultilingualMgr>();
};

}  // namespace

Ref<MultilingualFontData> MultilingualFontData::Instance() {
  if (!Immortal<SharedFontData>().instance) {
    Reload();
  }
  return Immortal<SharedFontData>().instance;
}

Ref<MultilingualFontData> MultilingualFontData::GetLoader() {
  const Ref<MultilingualFontData> loaded = Resources::Load<MultilingualFontData>(fontConfigName);
  return loaded ? loaded : Create<MultilingualFontData>();
}

void MultilingualFontData::Reload() {
  Immortal<SharedFontData>().instance = GetLoader();
}

MultilingualMgr& MultilingualMgr::Instance() {
  return *Immortal<SharedManager>().instance;
}

// The settings are taken once, so a later Reload does not reach this manager.
MultilingualMgr::MultilingualMgr() : fontData(MultilingualFontData::Instance()) {}

void MultilingualMgr::SetLuaTable(const LuaTable& table) {
  if (!table) {
    throw ArgumentException("SetLuaTable needs a table");
  }
  luafunc = table.GetFunction("nativeGetString");
  lauguageTable = table;
}

std::optional<std::string> MultilingualMgr::FindString(int64_t key) const {
  return lauguageTable && luafunc ? luafunc.Call<std::optional<std::string>>(key) : DEFAULTSTR;
}

void MultilingualMgr::SwitchLanguage(int languageType) {
  curLanguageType = languageType;
  try {
    // Texts and pictures change before fonts. Both events share one try, so a failure in the first
    // skips the second.
    changeLanguage.Get()(languageType);
    changeFont.Get()(curLanguageType);
  } catch (const std::exception& error) {
    Console::LogError("SwitchLanguage Error " + Describe(error));
  }
}

std::optional<std::string> MultilingualMgr::GetImageExtension() const {
  const std::string* suffix = Find(imageExtensionDic, curLanguageType);
  return suffix ? std::optional(*suffix) : std::nullopt;
}

std::string MultilingualMgr::AssetName(std::string_view baseName) const {
  // With no suffix registered for the language, "icon" gives "icon_".
  return fmt::format("{}_{}", baseName, GetImageExtension().value_or(""));
}

std::string MultilingualMgr::SpriteName(std::string_view baseName) const {
  std::string name = AssetName(baseName);
  const bool fallsBack = GetImageExtension() == "in" && !XAssetBundleManager::IsAssetExists(name);
  return fallsBack ? fmt::format("{}_en", baseName) : name;
}

void MultilingualMgr::SetFontInitStr(std::string_view str) {
  fontInitStr = str;
  for (const auto& [name, font] : fontDic) {
    if (font) {
      font->RequestCharactersInTexture(fontInitStr);
    }
  }
}

Ref<Font> MultilingualMgr::GetFont(int languageType, int index) {
  if (!fontData) {
    return nullptr;
  }
  // Language numbers start at 1: with three fonts each, index 1 of language 2 is 1 + 3 * 1 = 4.
  // Widening to 64 bits keeps the product from overflowing.
  const int64_t position = index + fontData->fontCount * (int64_t{languageType} - 1);
  if (!InRange(fontData->data, position)) {
    return nullptr;
  }
  const std::string name = fontData->data[position];
  // An entry whose font has since gone is loaded again.
  if (const Ref<Font>* known = Find(fontDic, name); known && *known) {
    return *known;
  }
  int abIndex = XAssetBundleManager::InvalidId;
  const Ref<Font> font = XAssetBundleManager::LoadAsset<Font>(name, abIndex);
  if (font) {
    fontDic[name] = font;
    font->RequestCharactersInTexture(fontInitStr);
  } else if (abIndex != XAssetBundleManager::InvalidId) {
    // Without a font nothing needs the bundle, so it goes back.
    XAssetBundleManager::Unload(abIndex);
  }
  return font;
}

}  // namespace gannet
