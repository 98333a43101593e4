local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local XApp = Gannet.XApp
local scripts = Gannet.XObject.GetObject("GAME_GOD")

local heard = {}
local function take()
  local taken = heard
  heard = {}
  return taken
end

check.case("a message is lost until there is a handler, which is then kept", function()
  scripts:PostMessage("early")
  function OnNativeMessage(sender, what)
    heard[#heard + 1] = sender .. " " .. tostring(what)
    if sender == "again" then scripts:PostMessageToMainThread("later") end
    if sender == "bad" then error("bad message") end
  end
  XApp.GameInput()
  OnNativeMessage = nil
  Host.Pause()
  Host.Pause()
  Host.Resume()
  Host.Key("Escape")
  Host.Frames(3)
  check.equal(take(), { "XApp input", "XApp pause", "XApp resume", "XApp return" })
end)

check.case("the queue is drained once a frame, past errors", function()
  for i, sender in ipairs({ "again", "bad", "good" }) do scripts:PostMessageToMainThread(sender, i) end
  check.equal(take(), {})
  Host.Frames(1)
  check.equal(take(), { "again 1", "bad 2", "good 3" })
  check.logged("bad message")
  Host.Frames(1)
  check.equal(take(), { "later nil" })
end)

check.case("low memory reaches Lua", function()
  function OnLowMemory() heard[1] = "low" end
  Host.LowMemory()
  check.equal(take(), { "low" })
end)

check.case("a script module without a host does nothing", function()
  local idle = Gannet.XScripts.New()
  idle:PostMessage("nobody")
  idle:StartMain(false)
  idle:Clear()
  assert(idle:Reload() and not idle:IsInitDone() and idle:InitProgress() == 0)
  check.equal(take(), {})
end)

check.case("release is heard once, and nothing after the host's teardown", function()
  local root = XApp.rootGameObject
  function OnApplicationQuit() heard[#heard + 1] = "quit" end
  XApp.GameRelease()
  XApp.GameRelease()
  Engine.Object.DestroyImmediate(root)
  Host.LowMemory()
  scripts:PostMessage("too late")
  check.equal(take(), { "XApp release", "quit" })
end)
