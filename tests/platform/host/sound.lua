-- WindowTest.cpp plays this in a window, with the system's sound output going to a file.
local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")

check.case("a playing sound reaches the system's output", function()
  local source = Engine.GameObject.New("Sound"):AddComponent(Engine.AudioSource)
  source.clip = Engine.Resources.Load("tone")
  source.loop = true
  source:Play()
  Host.Frames(30)
end)
