-- The sample's entry: it looks for an update, logs in and opens the menu.
local login = require("login")
local menu = require("menu")
local update = require("update")
local windows = require("windows")
local bundles = Gannet.XAssetBundleManager

-- What the game has come to, for the tour to look at.
Game = { isReady = false }

local function loadText(name, field)
  bundles.LoadAssetAsync(name, function(asset, handle)
    Game[field] = asset.text
    Gannet.XLog.Log(name .. ": " .. asset.text)
    bundles.Unload(handle)
  end)
end

function Main()
  update.run(FileServerUrl, function(outcome)
    Game.update = outcome
    Gannet.XLog.Log("update: " .. outcome)
    loadText("Greeting", "greeting")
    -- The package lacks the chart's bundle, so the first load downloads it.
    if outcome ~= "offline" or Gannet.XFileManager.FileExists("voyage.ab") then
      loadText("Chart", "chart")
    end
    windows.init()
    login.open(menu.open)
    Game.isReady = true
  end)
end

-- The screens listen here for the runtime's script messages.
Game.listeners = {}

function OnNativeMessage(sender, ...)
  if Game.listeners[sender] then Game.listeners[sender](...) end
end

function OnLevelWasLoaded() end
