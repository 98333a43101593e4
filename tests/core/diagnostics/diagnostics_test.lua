local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")

local messages = {}
local function onMessage(...) messages[#messages + 1] = { ... } end
function OnNativeMessage(...) onMessage(...) end

local function takeMessages()
  local taken = messages
  messages = {}
  return taken
end

local function click(x, y)
  Host.PointerDown(x, y)
  Host.Frames(1)
  Host.PointerUp(x, y)
  Host.Frames(1)
end

local tools = Engine.GameObject.New("Tools")

check.case("an error in a frame callback reaches Lua up to the limit", function()
  local poster = tools:AddComponent(Gannet.ClientErrorPoster)
  local failing = true
  Engine.onUpdate:Add(function() if failing then error("every frame") end end)
  Host.Frames(15)
  local posted = takeMessages()
  check.equal(#posted, 10)
  check.equal(posted[1][1], "ClientErrorToPost")
  assert(posted[1][2]:find("every frame.*stack traceback"), posted[1][2])

  poster:SetCount(2)
  poster:Reset()
  Host.Frames(5)
  check.equal(#takeMessages(), 2)
  failing = false
  check.logged("every frame")

  poster:Reset()
  Gannet.XLog.LogWarning("only a warning of an exception")
  Gannet.XLog.LogError("a plain failure")
  Gannet.XLog.LogError("an EXCEPTION")
  Engine.Object.DestroyImmediate(poster)
  Gannet.XLog.LogError("another EXCEPTION")
  check.equal(takeMessages(), { { "ClientErrorToPost", "an EXCEPTION" } })
  check.logged("[error]", 3)
end)

check.case("a worker thread's error reaches the poster in a later frame, and none after it has gone", function()
  local poster = tools:AddComponent(Gannet.ClientErrorPoster)
  local function failInWorker()
    local failed
    local archiver = Gannet.XFile.DeCompressAsync("missing.gz", "out/file", nil, nil)
    archiver.mFailCallback = function() failed = true end
    Host.Until(function() return failed end)
    archiver:Unregister()
    -- The worker's line was queued before its failure was seen, and comes with the next frame.
    Host.Frames(1)
  end
  failInWorker()
  local posted = takeMessages()
  check.equal(#posted, 1)
  assert(posted[1][2]:find("IOException"), posted[1][2])
  Engine.Object.DestroyImmediate(poster)
  failInWorker()
  check.equal(takeMessages(), {})
  check.logged("missing.gz", 2)
end)

check.case("the console sends what is typed, by Return and by its button", function()
  local console = tools:AddComponent(Gannet.XConsole)
  console.Visible = true
  Host.Frames(2)
  click(200, 75)
  Host.Type("  Give 金币 100x")
  Host.Frames(1)
  Host.Key("Backspace")
  Host.Frames(2)
  check.equal(console.cmd, "  Give 金币 100")
  Host.Key("Return")
  Host.Frames(2)
  check.equal(takeMessages(), { { "XTriggerScript", "give 金币 100" } })

  Host.Type("Again")
  Host.Frames(1)
  click(560, 75)
  click(560, 75)
  check.equal(takeMessages(), { { "XTriggerScript", "again" } })

  console.cmd = "unseen"
  console.Visible = false
  Host.Key("Return")
  Host.Frames(2)
  check.equal(takeMessages(), {})
end)

check.case("the console outlasts odd lines, a tiny screen and a command that destroys it", function()
  local console = tools:GetComponent(Gannet.XConsole)
  console.Visible = true
  for _, line in ipairs({ "", "\255\0\t%s%n😀", ("long "):rep(3000) }) do Gannet.XLog.Log(line) end
  Host.Frames(1)
  Host.Resize(50, 40)
  Host.Frames(1)
  Host.Resize(720, 1280)
  function onMessage()
    Engine.Object.DestroyImmediate(tools)
    error("bad command")
  end
  Host.Key("Return")
  Host.Frames(3)
  check.logged("bad command", 1)
end)
