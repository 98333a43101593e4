-- What the tour's steps do with the screen.
local play = {}

-- The active object with this name, or at the end of this path.
function play.find(name)
  return Host.Until(function() return Engine.GameObject.Find(name) end, 30)
end

-- Where the middle of that object is on the screen.
function play.locate(name)
  local rect = play.find(name).transform
  local point = Gannet.XUIManager.GetUICamera():WorldToScreenPoint(rect:TransformPoint(rect.rect.center))
  return point.x, point.y
end

function play.tap(name)
  Host.Frames(2)
  local x, y = play.locate(name)
  Host.PointerDown(x, y)
  Host.PointerUp(x, y)
  Host.Frames(3)
end

-- The picture goes to the data folder.
function play.shot(name)
  Host.Frames(1)
  Host.Screenshot(("%s/%s.png"):format(Gannet.XPath.persistentDataPath, name))
end

function play.logIn()
  Host.Until(function() return require("login").isReady and not Engine.GameObject.Find("Splash") end, 30)
  play.shot("login")
  play.tap("Enter")
  Host.Until(function() return Game.player end, 30)
end

return play
