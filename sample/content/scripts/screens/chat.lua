-- Rich text: chat lines with emoji and links, inline images, an outline and a typewriter.
local windows = require("windows")

local XUIText, XUIInputField = Gannet.FastUI.XUIText, Gannet.FastUI.XUIInputField

-- Ids in the template's "labels" and "inputFields". The chat lines are 1 to LINES.
local LINES, REWARD, SKILL, OFFER, STORY, STATUS = 4, 5, 6, 7, 8, 9
local SAY = 0

local EMOJI = { SMILE = { "😀", "emoji_smile" }, HEART = { "💗", "emoji_heart" } }

local chat = {}

local log = {
  "<color=#f2b134>船长</color>：今晚起航，大家准备好了吗？[$SMILE]",
  "<color=#7fd6ff>Marta</color>: Ready! <b>Fair winds</b> 💗 and a <size=40>full</size> hold",
  "<color=#8be28b>阿海</color>：发现宝藏 [$SMILE][$SMILE] <color=#7fd6ff><Link=珊瑚岛 Coral Isle/></color>",
  "<color=#9fc3df><i>Ines has joined the fleet.</i></color>",
}

local function registerPictures()
  for name, emoji in pairs(EMOJI) do
    local code = "[$" .. name .. "]"
    ChatTextConfigMgr.Instance:SetKeyToByteLs(code, emoji[1]:byte(1, 4))
    ChatTextConfigMgr.Instance:SetKeyForImageName(code, emoji[2])
  end
  ui_sprite_size_map = ui_sprite_size_map or {}
  ui_sprite_size_map.chat_coin = { w = 32, h = 32, s_w = 30, s_h = 30 }
  ui_sprite_size_map.chat_ship = { w = 64, h = 32, s_w = 60, s_h = 30 }
end

local function report(format)
  return function(value)
    XUIText.SetText(chat.UI_ID, STATUS, format:format(value))
  end
end

local function showLog()
  for line = 1, LINES do
    XUIText.ChatText_SetShowText(chat.UI_ID, line, log[#log - LINES + line])
    XUIText.SetLinkStrInfo(chat.UI_ID, line, 1, 4, report("Followed the link in line %d"), line, false, "")
  end
end

local function say(message)
  if message ~= "" then
    log[#log + 1] = "<color=#ff9c8a>You</color>: " .. message
    XUIInputField.SetText(chat.UI_ID, SAY, "")
    showLog()
  end
end

function chat:awake()
  local id = self.UI_ID
  showLog()
  XUIInputField.ClearEndEditFunc(id, SAY)
  XUIInputField.SetEndEditFunc(id, SAY, say)

  -- An image text breaks its lines when it is set, so it must have its width by then.
  Engine.Canvas.ForceUpdateCanvases()
  XUIText.ImageText_SetShowText(id, REWARD, "奖励 <Image=chat_coin> 500 and a <Image=chat_ship> <Link7=sloop/>")
  XUIText.SetLinkStrInfo(id, REWARD, 1, 4, report("Item %d"), 0, false, "")
  XUIText.SkillText_SetShowText(id, SKILL,
    "齐射造成 <color=#8be28b>120%</color> 伤害，并有几率<herf=burning>点燃</>或<herf=stunned>击晕</>敌方的全部目标。")
  XUIText.SetLinkStrInfo(id, SKILL, 1, 4, report("The term is \"%s\""), 0, true, "#7a2a10")
  XUIText.SetLinkImageText(id, OFFER, "Trade [#chat_coin] for [#emoji_heart] at the <a href=shipyard>shipyard</a>", true)
  XUIText.SetHyperTextOnClick(id, OFFER, report("Off to the %s"))

  XUIText.SetTypewriter(id, STORY, "雾散了。The fog lifts, and there on the horizon lies a sail...", 0.04)
  XUIText.SetText(id, STATUS, "Tap an underlined word")
end

function chat.open()
  registerPictures()
  windows.open("Chat", chat)
end

function chat.close()
  windows.close("Chat")
end

return chat
