local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local stage = dofile(os.getenv("GANNET_TESTS") .. "/support/stage.lua")
local vec = stage.vec
local manager = Gannet.XSingletion_Hangup_HangupManager.Instance

local root

local function case(name, body)
  check.case(name, function()
    root = Engine.GameObject.New("Sea").transform
    body()
    stage.remove(root)
    Host.Frames(2)
    check.equal({ #manager.interactObjecs, #manager.actors }, { 0, 0 }, "left behind")
  end)
end

local function spawn(name) return stage.spawn(name, root):GetComponent(Hangup.Actor) end
local function seconds(count) Host.Frames(math.floor(count * 60 + 0.5)) end
local function plays(part, clip) return part:GetComponent(Engine.Animation):IsPlaying(clip) end
local function shows(part, path) return stage.child(part, path).gameObject.activeSelf end

local function chestAt(x, z)
  local chest = stage.spawn("Chest", root):GetComponent(Hangup.FloatTreasure)
  chest.position = vec(x, 0, z)
  return chest
end

-- With one chest on the sea, the copy that was taken of it.
local function copy() return #manager.interactObjecs > 1 and manager.interactObjecs[2] or nil end

case("a query appends what is within reach", function()
  local near, far = chestAt(3, 4), chestAt(0, 6)
  near.interactable = false
  local found = { far }
  manager:InteractionObject(vec(0), 25, found)
  check.equal({ found, near.sortValue }, { { far, near }, 25 })
  manager.interactAble = false
  manager:InteractionObject(vec(0), 99, found)
  check.equal(#found, 2)
  manager.interactAble = true
  check.equal(Hangup.HangupManager.IsReach(vec(0), vec(2), vec(1)), true)
  check.logged("angle = -1", 1)
  check.raises("NotImplemented", function() return spawn("Shift").objType end)
end)

case("a hooked treasure rides home as a small copy, and is back after ten seconds", function()
  local chest, man = chestAt(4, 0), spawn("Hooker")
  seconds(0.75)
  assert(stage.child(man, "Head").position.y > 0.5 and not copy())
  check.near(man.transform.eulerAngles.y, 90)
  seconds(1.2)
  check.near({ copy().position, copy().transform.localScale.x }, { vec(2), 0.5 }, 0.15)
  check.equal({ chest.gameObject.activeSelf, copy():GetComponent(Engine.BuoyantObject).enabled }, { false, false })
  seconds(1.2)
  assert(not copy() and not shows(man, "Head") and plays(man, "stand04"))
  seconds(7.5)
  assert(not chest.gameObject.activeSelf)
  seconds(0.5)
  assert(chest.gameObject.activeSelf and chest.interactable)
end)

case("a treasure comes back when its timer lands on zero", function()
  local chest = chestAt(0, 0)
  spawn("Hooker")
  repeat Host.Frames(1) until copy()
  Engine.Time.timeScale = 0
  -- The frame of the hit has already ticked once.
  manager:OnLateUpdate(string.unpack("f", string.pack("f", 10 - Engine.Time.deltaTime)), 0)
  Engine.Time.timeScale = 1
  assert(chest.interactable)
end)

case("a hidden hook man leaves the treasures to others", function()
  local chest, man = chestAt(4, 0), spawn("Hooker")
  man.gameObject:SetActive(false)
  seconds(2)
  assert(chest.interactable and not copy())
end)

case("a hook gives up on a treasure that is too far, or gone", function()
  local chest, man = chestAt(15, 0), spawn("Hooker")
  seconds(2)
  assert(not copy() and plays(man, "gouwu_shou") and chest.gameObject.activeSelf)
  stage.remove(chest)
  Host.Frames(2)
  assert(not shows(man, "Head") and plays(man, "stand04"))
end)

case("a net's catch arcs into the box", function()
  chestAt(30, 0)
  local man = spawn("Fisher")
  seconds(0.7)
  assert(shows(man, "Net"))
  seconds(1.15)
  check.near(copy().localPosition, vec(-0.5, 1), 0.15)
  seconds(0.5)
  assert(not copy() and plays(stage.child(man, "Box"), "shake"))
end)

case("a grabbed treasure shrinks on its way, and goes when the actor stops", function()
  local man = spawn("Catcher")
  man.Active = true
  Host.Frames(5)
  chestAt(30, 0)
  seconds(1.5)
  check.near({ copy().localPosition.x, copy().transform.localScale.x }, { -0.5, 0.25 }, 0.06)
  man.Active = false
  Host.Frames(1)
  assert(not copy())
end)

case("a collector takes the later of two nearest treasures strictly within reach", function()
  local messages = {}
  function OnNativeMessage(...) messages[#messages + 1] = { ... } end
  local first = chestAt(3, 1)
  spawn("Collector")
  seconds(1.5)
  assert(first.interactable)
  first.position = vec(2, 0, 1)
  local second = chestAt(-2, 1)
  seconds(2)
  check.equal({ first.interactable, second.interactable, #messages }, { true, false, 1 })
  check.near(messages[1], { "HangupCollecting", vec(0, 0, 1) })
  check.logged("开始收集", 1)
end)

case("a pool lets its children work in turn", function()
  local pool = spawn("Shift")
  seconds(0.2)
  for turn, working in ipairs({ "A", "B", "C", "A" }) do
    for _, name in ipairs({ "A", "B", "C" }) do
      check.equal(stage.child(pool, name, Hangup.Actor).Active, name == working, name)
    end
    check.equal(plays(stage.child(pool, working), "dalao"), turn <= 3, "each works at its first tick")
    seconds(1)
  end
end)

case("a build steps through its states while the hook actor rests", function()
  local raft = spawn("Raft")
  local progress, finished = nil, false
  local function state() return { shows(raft, "Tent"), shows(raft, "Sail"), raft.mHookMan.Active, finished } end
  raft:StartBuild(1, 4, 3, nil, function(value) progress = value end, function() finished = true end)
  check.equal(state(), { true, false, false, false })
  seconds(1.5)
  check.equal(state(), { false, false, false, false })
  check.near(progress, 0.5, 0.02)
  seconds(2)
  check.equal(state(), { true, true, false, false })
  seconds(0.7)
  check.equal({ state(), progress }, { { true, true, true, true }, 1 })
end)

case("a build that a callback starts takes over", function()
  local raft = spawn("Raft")
  raft:StartBuild(2, 2, 0, nil, error, function() raft:StartBuild(4, 1, 3, nil, nil, nil) end)
  seconds(0.5)
  check.equal({ shows(raft, "Sail"), raft.mHookMan.Active }, { true, false })
end)

case("the builder walks there before the build, and back before its end", function()
  local raft = spawn("Raft")
  local builder, seen = stage.child(raft, "Builder", Hangup.BuildMan), {}
  local function note()
    seen[#seen + 1] = { builder.position.x, builder.transform.eulerAngles.y, shows(builder, "Hammer") }
  end
  raft.mBuildMan = builder
  raft:StartBuild(1, 2, 0, note, nil, note)
  seconds(3.5)
  check.near(seen, { { 1, 30, true }, { 0, 0, false } })
end)
