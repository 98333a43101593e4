local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")
local stage = dofile(os.getenv("GANNET_TESTS") .. "/support/stage.lua")

local BOX = { 100, 100, 200, 200 }

-- An element named "Pad" with these forwarders, and the list of the panel's functions that ran.
local function forwarding(...)
  local root = ui.node(ui.screen(), "Panel")
  local calls, script = {}, {}
  for _, name in ipairs({ "PressDown", "PressUp", "BeginDrag", "Drag", "EndDrag", "PointerEnter", "PointerExit", "Press" }) do
    script["On" .. name .. "_Pad"] = function() calls[#calls + 1] = name end
  end
  local panel = ui.add(root, Gannet.XUI)
  Gannet.XUI.Link(root.gameObject, script, false)
  local pad = ui.image(root, "Pad", BOX)
  for _, class in ipairs({ ... }) do ui.add(pad, class, { ui = panel }) end
  Host.Frames(1)
  return calls
end

check.case("each forwarder passes on its own kinds of event", function()
  for class, expected in pairs({
    [OnButtonDownAndUp] = { "PressDown", "PressUp" },
    [OnButtonDrag] = { "BeginDrag", "Drag", "EndDrag" },
    [OnButtonEnterAndExit] = { "PointerEnter", "PointerExit" },
  }) do
    local calls = forwarding(class)
    ui.drag({ 150, 150 }, { 400, 150 })
    ui.up(400, 150)
    check.equal(calls, expected)
  end
end)

check.case("a held press repeats until it is released or slides off", function()
  for _, case in ipairs({ { 33, ui.up, 0 }, { 40, ui.up, 1 }, { 47, ui.move, 2 } }) do
    local calls = forwarding(OnButtonPress)
    ui.down(150, 150)
    Host.Frames(case[1])
    case[2](500, 150)
    Host.Frames(20)
    ui.up(500, 150)
    check.equal(#calls, case[3])
  end
end)

check.case("a held press stops repeating when its forwarder is switched off or hidden", function()
  for _, off in ipairs({
    function(pad) pad:GetComponent(OnButtonPress).enabled = false end,
    function(pad) pad:SetActive(false) end,
  }) do
    local calls = forwarding(OnButtonPress)
    local pad = Engine.GameObject.Find("Pad")
    ui.down(150, 150)
    Host.Frames(40)
    off(pad)
    Host.Frames(30)
    ui.up(150, 150)
    check.equal(#calls, 1)
  end
end)

check.case("a click is passed to the next element behind, or to all", function()
  for nextOnly, expected in pairs({ [true] = { 0, 1 }, [false] = { 1, 1 } }) do
    local screen = ui.screen()
    local back = ui.record(ui.add(ui.image(screen, "Back", BOX), Engine.Button).onClick)
    local middle = ui.record(ui.add(ui.image(screen, "Middle", BOX), Engine.Button).onClick)
    ui.add(ui.image(screen, "Front", BOX), UIEventPass, { nextOnly = nextOnly })
    Host.Frames(1)
    ui.tap(150, 150)
    check.equal({ #back, #middle }, expected)
  end
end)

check.case("a drag panel posts the scene point under the finger", function()
  local camera = Engine.GameObject.New("Eye")
  camera.tag = "MainCamera"
  camera:AddComponent(Engine.Camera)
  local wall = Engine.GameObject.New("Wall")
  wall.transform.position = stage.vec(0, 0, 10.5)
  wall:AddComponent(Engine.BoxCollider).size = stage.vec(100, 100, 1)
  local messages = {}
  function OnNativeMessage(name, point) messages[#messages + 1] = { name, point and point.z } end
  for needDragRayCast, moved in pairs({ [false] = { "OnPanelDrag" }, [true] = { "OnPanelDrag", 10 } }) do
    ui.add(ui.image(ui.screen(), "Pad", BOX), DragPanel, { needDragRayCast = needDragRayCast })
    Host.Frames(1)
    messages = {}
    ui.drag({ 150, 150 }, { 500, 150 })
    ui.up(500, 150)
    Host.Frames(1)
    ui.tap(500, 150)
    check.equal({ messages[1][1], messages[2][1], messages[3][1], #messages }, { "OnPanelDragBegin", "OnPanelDrag", "OnPanelDragEnd", 3 })
    check.near({ messages[1][2], messages[2][2] }, { 10, moved[2] }, 0.01)
    Host.Frames(2)
  end
end)

check.case("a sideways drag spins the target", function()
  local target, dragged = Engine.GameObject.New("Ship").transform, nil
  local spin = ui.add(ui.image(ui.screen(), "Pad", BOX), DragSpin,
    { target = target, speed = 2, endDragFunc = function(delta) dragged = delta end })
  Host.Frames(1)
  ui.drag({ 150, 150 }, { 170, 150 }, { 180, 150 })
  ui.up(180, 150)
  check.near({ target.localEulerAngles.y, dragged.x }, { 330, 10 }, 0.01)
  spin:TargetRotateTween(stage.vec(0, 50), 0.1, true)
  Host.Frames(10)
  check.near(target.localEulerAngles.y, 20, 0.01)
end)

check.case("a toggle fades its graphics and swaps its objects", function()
  local screen = ui.screen()
  local mark, on, off = ui.image(screen, "Mark", BOX), ui.node(screen, "On"), ui.node(screen, "Off")
  local toggle = ui.add(ui.node(screen, "Switch"), Engine.Toggle, { isOn = true })
  local fade = ui.add(toggle, ToggleFade, { enabled = false, graphics = { mark }, m_object = on.gameObject, m_base_object = off.gameObject })
  fade.enabled = true
  check.equal({ mark.tint.a, off.gameObject.activeSelf }, { 1, false })
  toggle.isOn = false
  check.equal({ mark.tint.a, on.gameObject.activeSelf, off.gameObject.activeSelf }, { 1, false, true })
  Host.Frames(8)
  check.equal(mark.tint.a, 0)
end)

check.case("a multi-image button tints the graphics around its target", function()
  local group = ui.node(ui.screen(), "Group")
  local icon = ui.image(group, "Icon", { 400, 400, 10, 10 })
  local button = ui.add(ui.image(group, "Face", BOX), MultiImageButton)
  Host.Frames(1)
  ui.down(150, 150)
  Host.Frames(8)
  check.near(icon.tint.r, button.colors.pressedColor.r)
  ui.up(150, 150)
end)

check.case("frames follow the size of their graphic", function()
  for _, class in ipairs({ SelfAdaptionContent, ParentAdaptionSelf }) do
    local frame = ui.node(ui.screen(), "Frame", BOX)
    local inner = ui.image(frame, "Inner", { 0, 0, 100, 40 })
    local adapter = ui.add(class == SelfAdaptionContent and frame or inner, class,
      { enabled = false, graphic = inner, left = 10, right = 10, top = 10, bottom = 10, setMinSize = true })
    adapter.enabled = true
    Host.Frames(2)
    check.near(frame.sizeDelta, { x = 120, y = 100 })
    inner.transform.sizeDelta = { x = 30, y = 200 }
    Host.Frames(2)
    check.near(frame.sizeDelta, { x = 100, y = 220 })
  end
end)
