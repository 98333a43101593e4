local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local stage = dofile(os.getenv("GANNET_TESTS") .. "/support/stage.lua")
local vec = stage.vec

local function at(root, path) return stage.child(root, path).position end

check.case("tiles leap ahead of the ship in either direction, and drifters wrap", function()
  for _, sign in ipairs({ 1, -1 }) do
    local tiles = stage.spawn("Tiles")
    tiles:GetComponent(LoopWorld).moveSpeed = 5 * sign
    Host.Frames(1)
    check.near(at(tiles, "Gull").x, -50)
    Host.Frames(57)
    check.near(at(tiles, "A"), vec(1, 0, 0))
    Host.Frames(125)
    check.near({ at(tiles, "A"), at(tiles, "B").z, at(tiles, "C").z }, { vec(1, 0, 30 * sign), 40 * sign, 20 })
    stage.remove(tiles.transform)
  end
end)

check.case("the tiles of a circle keep leaping after the first lap", function()
  local orbit = stage.spawn("Orbit")
  local leaps, last = 0, nil
  for _ = 1, 160 do
    Host.Frames(1)
    local layout = tostring(at(orbit, "A")) .. tostring(at(orbit, "B")) .. tostring(at(orbit, "C"))
    leaps, last = leaps + (last and layout ~= last and 1 or 0), layout
  end
  check.equal(leaps, 12, "1120 degrees")
  check.near(at(orbit, "Ship"), vec(10 * math.cos(math.rad(40)), 2, -10 * math.sin(math.rad(40))), 0.01)
end)

check.case("a lap whose callback raises still snaps back", function()
  local lap = stage.spawn("Lap")
  local world, laps = lap:GetComponent(ZLoopWorld), 0
  world.onLoop = ZLoopWorld.OnLoop(function()
    laps = laps + 1
    error("no lap")
  end)
  Host.Frames(1000)
  check.equal(laps, 1)
  check.logged("no lap", 1)
  check.near(world.moveObject.transform.position.z, 66.5, 0.3)
  Engine.Object.DestroyImmediate(lap)
end)

check.case("fog hides the snap at the end of each lap", function()
  local lap = stage.spawn("Lap")
  local world, laps = lap:GetComponent(ZLoopWorld), 0
  local fog = stage.child(lap, "shipFight(Clone)/shipNode/ef_fz_04_miwu(Clone)").gameObject
  world.onLoop = ZLoopWorld.OnLoop(function() laps = laps + 1 end)
  world:BindFog()
  Host.Frames(530)
  check.equal(fog.activeSelf, false)
  Host.Frames(20)
  check.equal({ fog.activeSelf, laps }, { true, 0 })
  Host.Frames(360)
  check.equal({ fog.activeSelf, laps }, { false, 1 })
  check.near(world.moveObject.transform.position.z, 51.6, 0.3)
  world:FogAlwaysShow(true)
  Host.Frames(700)
  check.equal({ fog.activeSelf, laps }, { true, 2 })
  check.near(fog:GetComponent(Engine.Renderer).sharedMaterial:GetColor("_Tex_color").a, 1)
end)

check.case("only the overridden values of a bloom are written", function()
  local bloom = stage.spawn("Glow"):GetComponent(Engine.Volume).profile.components[1]
  Host.Frames(1)
  check.near({ bloom.intensity.value, bloom.threshold.value }, { 3, 0.9 })
end)

check.case("a bend moves surfaces by the square of their distance while it is enabled", function()
  stage.camera()
  local bent = stage.spawn("Bent")
  local function isDrawnAt(y) return check.color(360, y).r > 0.1 end
  Host.Frames(1)
  check.equal({ isDrawnAt(640), isDrawnAt(940) }, { false, true })
  bent:GetComponent(BendWorld).enabled = false
  Host.Frames(1)
  check.equal({ isDrawnAt(640), isDrawnAt(940) }, { true, false })
end)
