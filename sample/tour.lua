-- Plays the sample from start to end: gannet run PACKAGE --headless --script sample/tour.lua
Host.Until(function() return Game and Game.isReady and Game.greeting end, 30)

if Game.update ~= "offline" then
  Host.Until(function() return Game.chart end, 30)
end

local gallery = require("gallery")

local function tap(x, y)
  Host.PointerDown(x, y)
  Host.PointerUp(x, y)
  Host.Frames(3)
  return gallery.status.text
end

Host.Until(function() return gallery.status and not Engine.GameObject.Find("Splash") end, 30)
assert(tap(360, 1017) == "Under sail")
assert(tap(520, 908) == "Showing the crew")
assert(tap(510, 819) == "15 knots")
assert(tap(150, 580) == "Opened 货箱 1")
tap(360, 730)
Host.Type("海鸥 Gull")
Host.Frames(10)
Host.Screenshot(Gannet.XPath.persistentDataPath .. "/controls.png")
