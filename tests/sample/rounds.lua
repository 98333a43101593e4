-- Goes from the menu through every screen again and again. Nothing may pile up.
local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local play = dofile(os.getenv("GANNET_TESTS") .. "/../sample/tour/play.lua")

local SCREENS = { "controls", "list", "map", "raft", "chat", "gallery", "effects" }
local ROUNDS, WARM_UP = 100, 4

local function round()
  for _, name in ipairs(SCREENS) do
    play.tap("Grid/" .. name)
    play.tap("Bar/Back")
  end
end

local function holdings()
  Host.Frames(2)
  collectgarbage()
  Engine.Resources.UnloadUnusedAssets()
  collectgarbage()
  return { handles = Engine.luaHandleCount, objects = Engine.Object.liveCount, references = Host.BundleReferences() }
end

check.case("handles, objects, bundle references and memory stay level", function()
  play.shot = function() end
  play.logIn()
  for _ = 1, WARM_UP do round() end
  local before, kilobytes = holdings(), collectgarbage("count")
  for _ = WARM_UP + 1, ROUNDS do round() end
  -- They may fall: the login's window leaves its pool in time.
  for what, count in pairs(holdings()) do
    assert(count <= before[what], ("%s rose from %d to %d"):format(what, before[what], count))
  end
  check.near(collectgarbage("count"), kilobytes, 32)
  check.logged("开始收集")
end)
