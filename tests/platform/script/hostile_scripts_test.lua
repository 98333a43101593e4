-- Scripts that do what no game should, and must get a Lua error for it, never a crash.
local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local GameObject, Object = Engine.GameObject, Engine.Object
local bus = Gannet.XEventManager

local function fails(fn, ...)
  local ok, message = pcall(fn, ...)
  assert(not ok, "expected an error")
  return tostring(message)
end

local unprintable = setmetatable({}, { __tostring = function() error("cannot be shown") end })

check.case("tables that fight back are refused where a vector, a list or a key is read", function()
  local transform = GameObject.New("Target").transform
  local looped = {}
  looped.x, looped[1] = looped, looped
  local nested = {}
  for _ = 1, 100000 do nested = { nested } end
  check.raises("boom", function()
    transform.position = setmetatable({}, { __index = function() error("boom") end })
  end)
  check.raises("yield across a C-call boundary", function()
    transform.position = setmetatable({}, { __index = function() coroutine.yield() end })
  end)
  check.raises("InvalidCastException", function() transform.position = looped end)
  check.raises("ArgumentException", function() transform.position = nested end)
  bus.PostEvent(1, looped, nested)
  check.raises("cannot be shown", function() return transform[unprintable] end)
  check.raises("must return a string", function()
    return transform[setmetatable({}, { __tostring = function() return {} end })]
  end)
  check.equal(transform.position == setmetatable({}, { __eq = function() error("no") end }), false)

  transform.position = { x = 0 / 0, y = math.huge, z = -math.huge }
  for _, index in ipairs({ math.maxinteger, math.mininteger, 0 / 0, math.huge, -math.huge, 2 ^ 63 }) do
    check.raises("ArgumentException", transform.GetChild, transform, index)
  end
  transform.gameObject.name = "a\0b\255\254"
  check.equal(transform.gameObject.name, "a\0b\255\254")
  check.equal(transform:Find("a\0b\255"), nil)
end)

check.case("a metamethod may destroy the object whose call is reading it", function()
  local function destroying(object)
    return setmetatable({}, { __index = function()
      if not Engine.IsNull(object) then Object.DestroyImmediate(object) end
      return 1
    end })
  end
  local object = GameObject.New("Victim")
  local rect = object:AddComponent(Engine.RectTransform)
  rect.sizeDelta = destroying(object)
  object = GameObject.New("Victim")
  local image = object:AddComponent(Engine.Image)
  image.color = destroying(object)
  object = GameObject.New("Victim")
  local camera = object:AddComponent(Engine.Camera)
  camera:ScreenToWorldPoint(destroying(object))
  assert(Engine.IsNull(rect) and Engine.IsNull(image) and Engine.IsNull(camera))
  Host.Frames(1)
end)

check.case("recursion through native code ends in an error", function()
  local reading
  reading = setmetatable({}, { __index = function()
    GameObject.New("Deep").transform.position = reading
    return 0
  end })
  check.raises("stack overflow", function() GameObject.New("Top").transform.position = reading end)

  local shown
  shown = setmetatable({}, { __tostring = function() return tostring(GameObject.New()[shown]) end })
  check.raises("stack overflow", function() return GameObject.New()[shown] end)
  check.raises("stack overflow", print, shown)

  -- Each listener runs its successor in a new coroutine, which Lua counts as well.
  local depth = 0
  bus.AddListener(701, "", function()
    depth = depth + 1
    coroutine.wrap(function() bus.PostEvent(701) end)()
  end)
  check.raises("stack overflow", bus.PostEvent, 701)
  assert(depth > 100, depth)
  bus.RemoveListener(701, "")
end)

check.case("coroutines that close each other from their __close handlers end in an error", function()
  local thread = false
  for _ = 1, 30000 do
    local previous = thread
    thread = coroutine.create(function()
      local closing <close> = setmetatable({}, { __close = function()
        if previous then assert(coroutine.close(previous)) end
      end })
      coroutine.yield()
    end)
    coroutine.resume(thread)
  end
  local closed, message = coroutine.close(thread)
  check.equal(closed, false)
  assert(message:find("StackOverflowException: calls are nested too deeply", 1, true), message:sub(-200))
end)

check.case("a callback that native code calls cannot yield, and its error reaches the caller", function()
  bus.AddListener(702, "", function() coroutine.yield(1) end)
  check.raises("attempt to yield from outside a coroutine", coroutine.wrap(function() bus.PostEvent(702) end))
  local thread = coroutine.create(function() bus.PostEvent(702) end)
  check.equal(coroutine.resume(thread), false)
  check.equal({ coroutine.resume(thread) }, { false, "cannot resume dead coroutine" })
  bus.RemoveListener(702, "")

  local unprintableShown = setmetatable({}, { __tostring = function() error("in tostring") end })
  for _, case in ipairs({
    { {}, "LuaException: table: " },
    { unprintableShown, "in tostring" },
    { GameObject.New("Thrown"), "LuaException: Thrown (Engine.GameObject)" },
    { Engine.Vector3.New(1, 2, 3), "LuaException: (1, 2, 3)" },
    { nil, "LuaException: nil" },
    { coroutine.create(print), "LuaException: thread: " },
  }) do
    bus.AddListener(703, "", function() error(case[1]) end)
    check.raises(case[2], bus.PostEvent, 703)
    bus.RemoveListener(703, "")
  end
end)

check.case("an error that cannot be shown stops neither the other listeners nor the other waits", function()
  local log = {}
  Engine.StartCoroutine(function()
    Engine.WaitFrames(1)
    error(unprintable)
  end)
  Engine.StartCoroutine(function()
    Engine.WaitFrames(1)
    log[#log + 1] = "waited"
  end)
  Engine.StartCoroutine(function()
    Engine.WaitFor(setmetatable({}, { __index = function() error(unprintable) end }))
  end)
  local failing = Engine.onUpdate:Add(function() error(unprintable) end)
  local listening = Engine.onUpdate:Add(function() log[#log + 1] = "heard" end)
  Host.Frames(2)
  Engine.onUpdate:Remove(failing)
  Engine.onUpdate:Remove(listening)
  check.equal(log, { "waited", "heard", "heard" })
  check.logged("a table that cannot be shown: ", 4)
end)

check.case("finalisers may use native objects, also while the state closes at quit", function()
  local kept = GameObject.New("Kept")
  kept:AddComponent(Engine.RectTransform)
  local function useEverything()
    local made = GameObject.New("From a finaliser")
    pcall(function() kept.transform.position = { x = 1, y = 2, z = 3 } end)
    bus.AddListener(704, "", function() end)
    bus.PostEvent(704)
    pcall(Engine.Tweens.LocalMove, made.transform, { x = 1, y = 1, z = 1 }, 1)
    Engine.StartCoroutine(function() Engine.WaitFrames(1) end)
    Engine.onUpdate:Add(function() end)
    pcall(require("luasqleet").open, ":memory:")
    Object.DestroyImmediate(made)
    Object.DestroyImmediate(kept)
    error("from a finaliser")
  end
  setmetatable({}, { __gc = useEverything })
  collectgarbage()
  collectgarbage()
  assert(Engine.IsNull(kept))
  Host.Frames(2)
  -- These run as the run ends.
  kept = GameObject.New("Kept at the end")
  kept:AddComponent(Engine.RectTransform)
  gFinalisedAtClose = setmetatable({}, { __gc = useEverything })
  function OnApplicationQuit()
    collectgarbage()
    Object.DestroyImmediate(kept)
  end
end)

check.case("a debug hook that raises at random points leaves the state sound", function()
  local armed = false
  local function raise() if armed and math.random(40) == 1 then error("from a hook") end end
  math.randomseed(5)
  local finished = 0
  for round = 1, 120 do
    debug.sethook(raise, ({ "c", "r", "l", "" })[round % 4 + 1], round % 4 == 3 and 3 or 0)
    local ok = pcall(function()
      armed = true
      local disarm <close> = setmetatable({}, { __close = function() armed = false end })
      local object = GameObject.New("Hooked")
      local transform = object.transform
      Engine.Tweens.LocalMove(transform, { x = 1, y = 2, z = 3 }, 0.02)
        :OnComplete(function() Object.DestroyImmediate(object) end)
      Gannet.XBehaviour.Link(object, { awake = function() end, onDestroy = function() end }, true)
      bus.AddListener(705, "", function(...) transform.position = { x = select("#", ...) } end)
      bus.PostEvent(705, { 1, 2 }, "x")
      transform.localScale = setmetatable({}, { __index = function() return 2 end })
    end)
    armed = false
    debug.sethook()
    finished = finished + (ok and 1 or 0)
    Host.Frames(2)
  end
  assert(finished > 0 and finished < 120, finished)
  check.equal(GameObject.New("After").transform.position, Engine.Vector3.New(0, 0, 0))
end)
