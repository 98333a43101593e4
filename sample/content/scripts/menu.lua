-- The main menu, the bar above whichever screen it has opened, and a pop-up.
local windows = require("windows")
local words = require("words")
local Layers = Gannet.XUIManager.ELayers
local XUIText, XUITransform = Gannet.FastUI.XUIText, Gannet.FastUI.XUITransform

local SCREENS = { "controls", "list", "map", "raft", "chat", "gallery", "effects" }
local BAR_HEIGHT = 120

local menu, bar, notice = {}, {}, {}

function notice:awake()
  XUIText.SetText(self.UI_ID, 0, words.get("aboutText"))
  XUITransform.SetLocalScale(self.UI_ID, 0, 0.8, 0.8, 1)
  XUITransform.DoTweenLocalScale(self.UI_ID, 0, 1, 1, 1, 0.15, false)
end

function notice:OnButton_Ok()
  windows.close("Notice")
end

function bar:awake()
  XUITransform.SetSizeDelta(self.UI_ID, 0, 0, BAR_HEIGHT + windows.notch())
  XUIText.SetText(self.UI_ID, 0, words.get(self.name))
  XUIText.SetText(self.UI_ID, 1, words.get("back"))
end

function bar:OnButton_Back()
  self.screen.close()
  windows.close("TitleBar")
  menu.open()
end

function menu.open()
  windows.open("Menu", menu, { isFullScreen = true })
end

function menu:awake()
  XUIText.SetText(self.UI_ID, 0, words.get("welcome", Game.player))
  for index, name in ipairs(SCREENS) do
    XUIText.SetText(self.UI_ID, index, words.get(name))
  end
  XUIText.SetText(self.UI_ID, #SCREENS + 1, words.get("about"))
end

function menu:OnButton_Language()
  words.switch()
  self:awake()
end

function menu:OnButton_about()
  windows.open("Notice", notice, { layer = Layers.POP, isFullScreen = true })
end

for _, name in ipairs(SCREENS) do
  menu["OnButton_" .. name] = function()
    bar.name, bar.screen = name, require("screens." .. name)
    windows.close("Menu")
    bar.screen.open()
    windows.open("TitleBar", bar, { layer = Layers.TOP, type = -1, isFullScreen = true })
  end
end

return menu
