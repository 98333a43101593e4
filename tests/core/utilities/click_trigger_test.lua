local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local tools = Gannet.XVeskTools

local function make(parent, ...)
  local object = Engine.GameObject.New("Object")
  object.transform:SetParent(parent and parent.transform, false)
  for _, class in ipairs({ ... }) do object:AddComponent(class) end
  return object
end

make(nil, Engine.EventSystem, Engine.StandardInputModule)
local canvas = make(nil, Engine.Canvas, Engine.GraphicRaycaster)

local function gesture(...)
  local points = { ... }
  Host.PointerDown(points[1], 640)
  Host.Frames(1)
  for i = 2, #points do
    Host.PointerMove(points[i], 640)
    Host.Frames(1)
  end
  Host.PointerUp(points[#points], 640)
  Host.Frames(2)
end

check.case("pointer events become messages, and a drag reports the ground", function()
  local camera = make(nil, Engine.Camera)
  camera.tag = "MainCamera"
  local ground = make(nil, Engine.BoxCollider)
  ground.layer = 10
  ground.transform.position = { x = 0, y = 0, z = 20 }
  local pad = make(canvas, Engine.Image, Engine.EventTrigger, Gannet.XClickTrigger)
  local trigger = pad:GetComponent(Gannet.XClickTrigger)
  trigger.funcID, trigger.dataId = 7, 8
  make(nil, Gannet.XClickTrigger)
  Host.Frames(2)

  local names, last = {}, {}
  function OnNativeMessage(sender, name, ...)
    check.equal(sender, "XClickTrigger")
    names[#names + 1], last[name] = name, { ... }
  end
  gesture(360)
  check.equal(names, { "OnPointerEnter", "OnPointerDown", "OnPointerUp", "OnPointerExit" })
  check.equal(last.OnPointerUp, { 7, 8, 0 })

  names = {}
  gesture(400, 360, 318)
  check.equal(names, { "OnPointerEnter", "OnPointerDown", "OnBeginDrag", "OnDarg", "OnEndDrag", "OnPointerExit" })
  check.near(last.OnDarg, { 7, 8, { x = 0, y = 0, z = 19.5 }, 0 })
  tools.DeleteObjImmediate(pad)
end)

check.case("a button's click call replaces the one before", function()
  local mask = make(canvas, Engine.RectTransform, Engine.RectMask2D)
  make(mask, Engine.Image, Engine.Button)
  local calls = {}
  for _, name in ipairs({ "old", "new" }) do
    tools.SetButtonClickCall(mask, "Object", function() calls[#calls + 1] = name end)
  end
  tools.ResetChildClip(mask.transform)
  Host.Frames(1)
  gesture(360)
  check.equal(calls, { "new" })
end)
