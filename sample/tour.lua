-- Plays the sample from start to end: gannet run PACKAGE --headless --script sample/tour.lua
local folder = debug.getinfo(1, "S").source:match("^@(.-)tour%.lua$") .. "tour/"
local play = dofile(folder .. "play.lua")

Host.Frames(30)
play.shot("splash")
play.logIn()
play.shot("menu")

play.tap("Language")
play.tap("about")
Host.Frames(15)
play.shot("about")
play.tap("Ok")
play.tap("Language")

for _, name in ipairs({ "controls", "list", "map", "raft", "chat", "gallery", "effects" }) do
  play.tap("Grid/" .. name)
  dofile(folder .. name .. ".lua")(play)
  play.tap("Bar/Back")
end
play.find("Grid/about")
