-- Goes from the menu through every screen again and again. Nothing may pile up.
local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local play = dofile(os.getenv("GANNET_TESTS") .. "/../sample/tour/play.lua")

local SCREENS = { "controls", "list", "map", "raft", "chat", "gallery", "effects" }
local ROUNDS, WARM_UP, SPAN = 100, 4, 8
-- The software GL driver keeps a little for itself at every round, the console's lines gather in the
-- player's transcript, and under load the allocator's arenas may grow once. A leak of ours grows at
-- every round, so the heap must not rise by more than this in both halves of the run.
local HEAP_MARGIN = 1024 * 1024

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

-- The native heap swings with what is cached at the moment: the least of a few rounds is its level.
local function heapOver(rounds)
  local least = math.huge
  for _ = 1, rounds do
    round()
    holdings()
    least = math.min(least, Host.HeapInUse())
  end
  return least
end

check.case("handles, objects, bundle references and memory stay level", function()
  play.shot = function() end
  play.logIn()
  for _ = 1, WARM_UP do round() end
  local before, kilobytes = holdings(), collectgarbage("count")
  local half = (ROUNDS - WARM_UP - 3 * SPAN) // 2
  local levels = { heapOver(SPAN) }
  for _ = 1, 2 do
    for _ = 1, half do round() end
    levels[#levels + 1] = heapOver(SPAN)
  end
  local rise = math.min(levels[2] - levels[1], levels[3] - levels[2])
  -- They may fall: the login's window leaves its pool in time.
  for what, count in pairs(holdings()) do
    assert(count <= before[what], ("%s rose from %d to %d"):format(what, before[what], count))
  end
  check.near(collectgarbage("count"), kilobytes, 32)
  assert(rise < HEAP_MARGIN, ("the native heap rose from %d to %d and %d bytes"):format(table.unpack(levels)))
  check.logged("开始收集")
end)
