return function(play)
  local rows = play.find("Rows"):GetComponent(ReelScrollRect)
  local x, y = play.locate("Rows")
  Host.PointerDown(x, y - 300)
  for step = 1, 10 do
    Host.Frames(1)
    Host.PointerMove(x, y - 300 + 60 * step)
  end
  Host.Frames(1)
  Host.PointerUp(x, y + 300)
  local released = rows.itemTypeStart
  Host.Until(function() return rows.itemTypeStart > released + 1 end, 30)

  local trackX, trackY = play.locate("Track")
  Host.PointerDown(trackX, trackY)
  Host.Until(function() return rows.itemTypeStart > 1000 end, 30)
  Host.PointerUp(trackX, trackY)
  play.tap("Rows")
  play.shot("list")
end
