#pragma once

#include "platform/base/StringMap.h"
#include "platform/script/LuaHandles.h"
#include "ui/text/localisation/LanguageEvent.h"

namespace gannet {

class Font;

// The settings asset that names the fonts: `fontCount` names for language 1, then for language 2,
// and so on.
class MultilingualFontData : public Asset {
public:
  static constexpr const char* fontConfigName = "MultilingualFontData";

  static Ref<MultilingualFontData> Instance();
  // The built-in resource, or else a new empty instance.
  static Ref<MultilingualFontData> GetLoader();
  static void Reload();

  void Add(std::string_view d) { data.emplace_back(d); }

  std::vector<std::string> data;
  int languageCount = 1;
  int fontCount = 1;
};

// The process's current language. Translations come from a Lua table and are never cached; fonts
// and their bundles are kept for good.
class MultilingualMgr : public Bindable {
public:
  static constexpr const char* DEFAULTSTR = "ABC";

  static MultilingualMgr& Instance();
  MultilingualMgr();

  // The table's function "nativeGetString" gives the text of a key.
  void SetLuaTable(const LuaTable& table);

  // Both run Lua. Where that gives nil, the first gives the empty text.
  std::string GetString(int64_t key) const { return FindString(key).value_or(""); }
  std::optional<std::string> FindString(int64_t key) const;

  // A subscriber's failure is logged, and the later ones miss the switch.
  void SwitchLanguage(int languageType);
  int GetLanguageType() const { return curLanguageType; }

  void SetImageExtension(std::string_view val, int key) { imageExtensionDic[key] = val; }
  std::optional<std::string> GetImageExtension() const;

  // The base name, "_" and the current suffix.
  std::string AssetName(std::string_view baseName) const;
  // The same, but the English sprite stands in for a missing Indonesian one.
  std::string SpriteName(std::string_view baseName) const;

  // The characters that every font draws into its atlas ahead of need.
  void SetFontInitStr(std::string_view str);
  Ref<Font> GetFont(int languageType, int index);

  LanguageEvent changeLanguage;
  LanguageEvent changeFont;

private:
  Ref<MultilingualFontData> fontData;
  std::unordered_map<int, std::string> imageExtensionDic;
  StringMap<Ref<Font>> fontDic;
  int curLanguageType = 0;
  LuaTable lauguageTable;
  LuaFunction luafunc;
  std::string fontInitStr;
};

}  // namespace gannet
