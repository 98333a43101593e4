local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")

local Type = Engine.EventTriggerType
local log

local function listen(node, ...)
  local trigger, label = ui.add(node, Engine.EventTrigger), node.name
  for _, name in ipairs({ ... }) do
    trigger:AddEntry(Type[name], function(event)
      log[#log + 1] = label .. "." .. name .. (event.dragging and "*" or "")
    end)
  end
  return node
end

local function screen()
  log = {}
  return ui.screen()
end

local function namesAt(x, y)
  local event = ui.set(Engine.PointerEventData.New(), { position = { x = x, y = y } })
  local names = {}
  for index, hit in ipairs(Engine.EventSystem.RaycastAll(event)) do
    names[index] = hit.gameObject.name
  end
  return names
end

check.case("a tap reaches the nearest handlers above what it hits", function()
  local outer = listen(ui.image(screen(), "Outer", { 0, 0, 200, 200 }), "PointerEnter", "PointerClick")
  local inner = listen(ui.node(outer, "Inner"), "PointerDown", "PointerUp", "PointerClick", "PointerExit")
  ui.image(inner, "Picture", { 0, 0, 100, 100 })
  ui.tap(50, 50)
  check.equal(log, { "Outer.PointerEnter", "Inner.PointerDown", "Inner.PointerUp", "Inner.PointerClick", "Inner.PointerExit" })
end)

check.case("a drag cancels the click unless the pressed object takes it itself", function()
  local list = listen(ui.image(screen(), "List", { 0, 0, 400, 400 }), "BeginDrag", "Drag", "EndDrag")
  listen(ui.image(list, "Row", { 0, 0, 200, 200 }), "PointerUp", "PointerClick")
  listen(ui.image(list, "Card", { 200, 0, 200, 200 }), "PointerUp", "PointerClick", "EndDrag")
  for _, case in ipairs({
    { from = 50, to = 55, "Row.PointerUp", "Row.PointerClick" },
    { from = 50, to = 80, "List.BeginDrag*", "Row.PointerUp*", "List.Drag*", "List.EndDrag*" },
    { from = 250, to = 280, "Card.PointerUp*", "Card.PointerClick*", "Card.EndDrag*" },
    { from = 250, to = 50, "Card.PointerUp*", "Card.EndDrag*" },
  }) do
    log = {}
    ui.drag({ case.from, 50 }, { case.to, 50 })
    ui.up(case.to, 50)
    check.equal(log, { table.unpack(case) })
  end
end)

check.case("hits come front to back, and only from canvases that listen", function()
  local root = screen()
  local popup = ui.image(root, "Popup")
  ui.add(popup, Engine.Canvas, { overrideSorting = true, sortingOrder = 5 })
  ui.image(root, "Back")
  local front = ui.image(root, "Front")
  ui.image(root, "Glass", nil, { raycastTarget = false })
  check.equal(namesAt(9, 9), { "Front", "Back" })
  local raycaster = ui.add(popup, Engine.GraphicRaycaster)
  check.equal(namesAt(9, 9), { "Popup", "Front", "Back" })
  ui.down(9, 9)
  check.equal(Engine.EventSystem.current.currentInputModule:ObjectUnderPointer().name, "Popup")
  ui.up(9, 9)
  raycaster.enabled = false
  ui.add(front, Engine.CanvasGroup, { blocksRaycasts = false })
  check.equal(namesAt(9, 9), { "Back" })
end)

check.case("a pause ends a press without a click", function()
  listen(ui.image(screen(), "A"), "PointerUp", "PointerClick")
  ui.down(9, 9)
  Host.Pause()
  Host.Resume()
  ui.up(9, 9)
  check.equal(log, { "A.PointerUp" })
end)

check.case("a handler may fail, or destroy everything, at any step", function()
  local picture = ui.image(screen(), "A")
  ui.add(picture, Engine.EventTrigger):AddEntry(Type.PointerClick, function() error("broken handler") end)
  listen(picture, "PointerClick")
  ui.tap(9, 9)
  check.logged("broken handler")
  check.equal(log, { "A.PointerClick" })

  for _, name in ipairs({ "PointerEnter", "Select", "PointerDown", "InitializePotentialDrag", "BeginDrag",
    "Drag", "PointerUp", "PointerClick", "EndDrag", "PointerExit" }) do
    local root = screen().gameObject
    local trigger = ui.add(listen(ui.image(root, "A"), "Drag"), Engine.EventTrigger)
    trigger:AddEntry(Type[name], function() Engine.Object.DestroyImmediate(root) end)
    ui.drag({ 9, 9 }, { 90, 90 })
    ui.up(90, 90)
    assert(Engine.IsNull(root), name)
  end
end)
