return function(play)
  local screen = require("screens.effects")
  play.shot("tutorial")
  for _ = 1, 3 do
    play.tap("Fire")
    Host.Frames(12)
  end
  assert(screen.hp < 700 and not Engine.GameObject.Find("Shade"), screen.hp)
  play.shot("effects")
end
