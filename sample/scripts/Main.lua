-- The sample's entry: it looks for an update, then opens the harbour.
local gallery = require("gallery")
local update = require("update")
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
    gallery.open()
    Game.isReady = true
  end)
end

function OnNativeMessage() end

function OnLevelWasLoaded() end
