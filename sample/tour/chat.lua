-- The screen point of a chat line's link.
local function findLink(line)
  local camera = line.canvas.worldCamera
  for y = 0, Engine.Screen.height, 10 do
    for x = 0, Engine.Screen.width, 20 do
      if line:IsRaycastLocationValid({ x = x, y = y }, camera) then return x, y end
    end
  end
  error("the line has no link")
end

return function(play)
  local x, y = findLink(play.find("Line3"):GetComponent(chatText))
  Host.PointerDown(x, y)
  Host.Frames(1)
  Host.PointerUp(x, y)
  Host.Frames(1)
  local status = play.find("ChatStatus"):GetComponent(Engine.Text).text
  assert(status == "Followed the link in line 3", status)

  play.tap("Say")
  Host.Type("On my way [$HEART]")
  Host.Frames(2)
  Host.Key("Return")
  Host.Frames(110)
  assert(play.find("Line4").transform.childCount == 1, "the emoji that was typed has no image")
  play.shot("chat")
end
