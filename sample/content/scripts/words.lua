-- The shell's texts, in English and in Chinese.
local TEXTS = {
  welcome = { "Welcome aboard, %s", "欢迎登船，%s" },
  back = { "Back", "返回" },
  about = { "About", "关于" },
  aboutText = { "Every screen here is Lua and JSON on the Gannet runtime.", "这里的每个界面都只用 Lua 和 JSON 写成。" },
  controls = { "Controls", "控件" },
  list = { "Long list", "长列表" },
  map = { "Sea map", "海图" },
  raft = { "Raft", "木筏" },
  chat = { "Chat", "聊天" },
  gallery = { "Gallery", "画廊" },
  effects = { "Effects", "特效" },
  ledger = { "{0} ships in the ledger", "船册共 {0} 艘" },
  crates = { "{0} crates", "{0} 箱" },
  chosen = { "Chose {0}", "已选 {0}" },
}

local words = { language = 1 }
local manager = MultilingualMgr.Instance
local keys, byKey = {}, {}

manager:SetLuaTable({ nativeGetString = function(key) return byKey[key][words.language] end })
manager:SwitchLanguage(words.language)

-- The number by which a `MultilingualText` asks for this text.
function words.key(name)
  if not keys[name] then
    byKey[#byKey + 1] = TEXTS[name]
    keys[name] = #byKey
  end
  return keys[name]
end

function words.get(key, ...)
  return TEXTS[key][words.language]:format(...)
end

function words.switch()
  words.language = 3 - words.language
  manager:SwitchLanguage(words.language)
end

return words
