return function(play)
  local status = play.find("Status"):GetComponent(Engine.Text)
  for _, step in ipairs({ { "Sail", "Under sail" }, { "Crew", "Showing the crew" }, { "Slot(Clone)", "Opened 货箱" } }) do
    play.tap(step[1])
    assert(status.text:find(step[2], 1, true), status.text)
  end
  play.tap("Ship")
  Host.Type("海鸥 Gull")
  Host.Frames(10)
  play.shot("controls")
end
