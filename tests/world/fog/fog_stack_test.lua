local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local stage = dofile(os.getenv("GANNET_TESTS") .. "/support/stage.lua")
local Scene, Mode, GREY = Engine.RenderSettings, Engine.FogMode, { r = 0.5, g = 0.5, b = 0.5, a = 1 }

local function push(id, start) FogSetting.Push(id, Mode.Linear, GREY, start, 100, 0.9) end
local function shown() return Scene.fog and Scene.fogStartDistance end

check.case("the top of the stack shows, with its first values, and under it the scene's own fog", function()
  push(1, 10)
  check.equal({ shown(), FogSetting.IsEnable() }, { false, false })
  FogSetting.Init()
  Host.Frames(1)
  Gannet.XSceneLoader.LoadScene("Harbour", Engine.LoadSceneMode.Single)
  Host.Frames(2)
  push(1, 10)
  push(2, 20)
  push(1, 99)
  FogSetting.SetEnable(false)
  check.equal(shown(), 10)
  FogSetting.Pop(1)
  check.equal(shown(), 20)
  FogSetting.Push(3, Mode.Exponential, GREY, 30, 100, 0.25)
  check.equal({ shown(), Scene.fogDensity }, { 20, 0.25 })
  FogSetting.Pop(2)
  FogSetting.Pop(3)
  check.equal(shown(), false)
  FogSetting.SetEnable(true)
  check.equal(shown(), 5)
end)

check.case("a timeline sums its fog clips by weight, and stops at its end", function()
  Scene.fog = false
  local director = stage.spawn("Dusk"):GetComponent(Engine.PlayableDirector)
  Host.Frames(15)
  check.near({ shown(), Scene.fogColor.r, Scene.fogColor.a }, { 5, 0.5, 1.5 }, 1e-3)
  Host.Frames(75)
  check.near({ shown(), Scene.fogEndDistance, Scene.fogColor.b }, { 20, 150, 0.5 }, 1e-3)
  Host.Frames(125)
  check.equal({ Scene.fog, Scene.fogStartDistance, director.isPlaying }, { false, 30, false })

  director.extrapolationMode, director.time = Engine.DirectorWrapMode.Loop, 3.25
  director:Play()
  Host.Frames(60)
  check.equal(shown(), 10)
end)
