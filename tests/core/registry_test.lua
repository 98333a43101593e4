local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local XObject, XModule, XBehaviour = Gannet.XObject, Gannet.XModule, Gannet.XBehaviour

-- A table whose every callback notes its name and further arguments.
local function recorder(log, prefix)
  return setmetatable({}, { __index = function(_, name)
    if name:find("^%u") then return nil end
    return function(_, ...) log[#log + 1] = table.concat({ (prefix or "") .. name, ... }, " ") end
  end })
end

check.case("a module hears its table's callbacks while it is registered", function()
  local log, module = {}, XModule.New()
  local script = recorder(log)
  module:AttachScript(script, true)
  check.logged("对象未注册")
  assert(module:Register("shop") and XObject.GetObject("shop") == module)
  assert(not XModule.New():Register("shop"))
  check.logged("shop名字重复")

  module:AttachScript(script, true)
  assert(script.Container == module)
  XObject.SendMessage("shop", "buy", 3)
  XObject.ResetAll()
  module:Unregister()
  XObject.SendMessage(module, "lost")
  check.equal(log, { "onInit", "onMessage buy 3", "onReset", "onRemove" })
  assert(not script.Container and not module:HasScript() and not XObject.GetObject("shop"))
end)

check.case("an object is never listed twice", function()
  local log, module = {}, XModule.New()
  module:Register()
  check.equal(module:GetName(), "0")
  module:Unregister()
  module:Register("first")
  module:Register("second")
  module:AttachScript(recorder(log), false)
  XObject.ResetAll()
  check.equal(log, { "onReset" })
end)

check.case("a failing onRemove still frees the name", function()
  local module = XModule.New()
  module:Register("stubborn")
  module:AttachScript({ onRemove = function() error("no") end }, false)
  check.raises("no", XObject._Unregister, "stubborn")
  assert(XModule.New():Register("stubborn"))
end)

check.case("a behaviour's table follows its life", function()
  local log, object = {}, Engine.GameObject.New()
  local first, second = recorder(log, "1."), recorder(log, "2.")
  check.equal(XBehaviour.Link(object, first, XBehaviour, true), nil)
  local behaviour = XBehaviour.Link(object, first, true)
  XBehaviour.Link(object, first, true)
  Host.Frames(1)
  XBehaviour.Link(object, second, false)
  assert(not first.Behaviour and second.Behaviour == behaviour)
  behaviour:DetachScript(true)
  behaviour:AttachScript(first, false)
  Engine.Object.Destroy(object)
  Host.Frames(1)
  check.equal(log, { "1.awake", "1.awake", "1.start", "1.onDestroy", "2.onDestroy", "1.onDisable", "1.onDestroy" })
  assert(not first.Behaviour)
end)

check.case("a table is let go of even when its farewell raises", function()
  local function refuse() error("refused") end
  local function module(script)
    local bound = XModule.New()
    bound:Register()
    bound:AttachScript(script, false)
    return bound
  end
  local function behaviour(script) return XBehaviour.Link(Engine.GameObject.New(), script, false) end
  for _, case in ipairs({
    { "Container", module, function(bound) bound:Unregister() end },
    { "Container", module, function(bound) bound:AttachScript({}, false) end },
    { "Behaviour", behaviour, function(bound) bound:AttachScript({}, false) end },
    { "Behaviour", behaviour, function(bound) bound:DetachScript(true) end },
  }) do
    local field, make, leave = table.unpack(case)
    local script = { onRemove = refuse, onDestroy = refuse }
    local bound = make(script)
    check.raises("refused", leave, bound)
    check.equal(script[field], nil, field)
  end

  local script = { onDestroy = refuse }
  local object = Engine.GameObject.New()
  XBehaviour.Link(object, script, false)
  Engine.Object.Destroy(object)
  Host.Frames(1)
  check.logged("refused", 1)
  check.equal(script.Behaviour, nil)
end)

check.case("with useLog off even errors are silent", function()
  Gannet.XLog.useLog = false
  Gannet.XLog.LogError("hidden")
  Gannet.XLog.useLog = true
  Gannet.XLog.LogError(true, Gannet.XLog.LogType.UI)
  check.logged("[error] True")
end)
