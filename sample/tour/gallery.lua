return function(play)
  local status = play.find("Status"):GetComponent(Engine.Text)

  -- From the object's middle, in ten steps to each of the offsets.
  local function stroke(name, from, ...)
    local x, y = play.locate(name)
    local scale = Engine.Screen.width / 720
    Host.PointerDown(x + from[1] * scale, y + from[2] * scale)
    for _, to in ipairs({ ... }) do
      for step = 1, 10 do
        Host.Frames(1)
        local share = step / 10
        Host.PointerMove(x + (from[1] + (to[1] - from[1]) * share) * scale, y + (from[2] + (to[2] - from[2]) * share) * scale)
      end
      from = to
    end
    Host.PointerUp(x + from[1] * scale, y + from[2] * scale)
    Host.Frames(40)
  end

  Host.Frames(15)
  stroke("Banner", { 100, 0 }, { -100, 0 })
  play.find("Mark2/Light")
  stroke("Pager", { 100, 0 }, { -100, 0 })
  assert(status.text == "Page 2", status.text)
  stroke("Ships", { 100, 0 }, { -90, 0 }, { -90, 0 })
  Host.Until(function() return status.text == "The Sloop" end, 30)
  stroke("Prize", { -260, -90 }, { -120, 90 }, { -100, -90 }, { 40, 90 }, { 60, -60 })
  play.shot("gallery")
end
