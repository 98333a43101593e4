-- Plays the sample from start to end: gannet run PACKAGE --headless --script sample/tour.lua
Host.Until(function() return Game.isReady and Game.greeting end, 30)

if Game.update ~= "offline" then
  Host.Until(function() return Game.chart end, 30)
end
