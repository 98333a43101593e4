return function(play)
  local rows = play.find("Rows"):GetComponent(ReelScrollRect)
  local x, y = play.locate("Rows")
  local reach = Engine.Screen.height / 4
  Host.PointerDown(x, y - reach)
  for step = 1, 10 do
    Host.Frames(1)
    Host.PointerMove(x, y - reach + reach * step / 5)
  end
  Host.Frames(1)
  Host.PointerUp(x, y + reach)
  local released = rows.itemTypeStart
  Host.Until(function() return rows.itemTypeStart > released + 1 end, 30)

  local trackX, trackY = play.locate("Track")
  Host.PointerDown(trackX, trackY)
  Host.Until(function() return rows.itemTypeStart > 1000 end, 30)
  Host.PointerUp(trackX, trackY)

  Host.Frames(2)
  local row = rows.content:GetChild(5)
  local point = Gannet.XUIManager.GetUICamera():WorldToScreenPoint(row.position)
  Host.PointerDown(point.x, point.y)
  Host.PointerUp(point.x, point.y)
  Host.Frames(3)
  local status = play.find("Status"):GetComponent(Engine.Text).text
  assert(status:find(row:Find("Ship"):GetComponent(Engine.Text).text, 1, true), status)
  play.shot("list")
end
