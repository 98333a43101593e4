local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local newPanel, ui = dofile(os.getenv("GANNET_TESTS") .. "/ui/widgets/effects/panel.lua")

local heard
function OnNativeMessage(name, id)
  if name:find("^event_tutorial") then heard[#heard + 1] = name:sub(16) .. id end
end

local function element()
  heard = {}
  local screen = newPanel()
  return ui.image(screen, "Element", { 100, 100, 200, 200 }, { color = Engine.Color.red }), screen
end

local function focus(node, trigger)
  local step = ui.add(node, UITutorialFocus)
  step:SetTutorialId(7)
  step:SetTriggerType(trigger or 1)
  return step
end

local function childButton(parent, x)
  return ui.add(ui.image(parent, "Button", { x, 0, 50, 50 }), Engine.Button)
end

check.case("the element is seen and hit through a cover, and then goes back under it", function()
  local image, screen = element()
  ui.image(screen, "Cover", nil, { color = Engine.Color.blue })
  local pass = ui.add(ui.node(screen, "Pass"), UIpassthrough)
  local step = focus(image)
  local hand = ui.add(ui.node(screen, "Hand", { 0, 0, 9, 9 }), Engine.Canvas)
  local copy = step:AddExternalObject(hand.gameObject, 5, 6)
  Host.Frames(1)
  check.pixel(200, 200, "#ff0000")
  check.near(copy.transform.localPosition, { x = 5, y = 6 })
  check.near(copy:GetComponent(Engine.Canvas), { sortingLayerName = "Pop", sortingOrder = 2 })
  check.equal(pass.enabled, false)
  ui.tap(200, 200)
  check.pixel(200, 200, "#0000ff")
  check.equal(heard, { "finish7" })
  check.equal({ pass.enabled, Engine.IsNull(copy), Engine.IsNull(step) }, { true, true, true })
  check.equal({ image:GetComponent(Engine.Canvas), image:GetComponent(Engine.GraphicRaycaster) }, {})
end)

check.case("canvases keep their distances, and a second begin loses nothing", function()
  local image = element()
  local function canvas(node, order)
    return ui.add(node, Engine.Canvas, { overrideSorting = true, sortingLayerName = "Normal", sortingOrder = order })
  end
  local outer, inner = canvas(image, 5), canvas(ui.node(image, "Inner"), 7)
  local target, other = childButton(image, 0), childButton(image, 100)
  local function sorting()
    return { outer.sortingLayerName, outer.sortingOrder, inner.sortingLayerName, inner.sortingOrder }
  end
  local step = focus(image)
  Host.Frames(1)
  check.equal(sorting(), { "Pop", 1, "Pop", 3 })
  step:SetHighLightObj(inner.gameObject)
  step:TutorialBegin()
  step:SetOrder(20)
  check.equal(sorting(), { "Pop", 20, "Pop", 20 })
  check.equal({ target.enabled, other.enabled }, { true, false })
  ui.tap(120, 120)
  check.equal(heard, { "finish7" })
  check.equal(sorting(), { "Normal", 5, "Normal", 7 })
  check.equal(other.enabled, true)
end)

check.case("a press ends at once, and a drag beyond ten pixels", function()
  focus(element(), 2)
  ui.down(200, 200)
  check.equal(heard, { "finish7" })
  ui.up(200, 200)

  focus(element(), 3)
  ui.drag({ 200, 200 }, { 210, 200 })
  check.equal(heard, {})
  ui.move(211, 200)
  check.equal(heard, { "finish7" })
  ui.up(211, 200)
end)

check.case("AutoEnd acts for the player and finishes once", function()
  local image = element()
  local step = focus(image)
  step:AutoEnd()
  check.equal(step:IsEnd(), false)
  local clicks = ui.record(childButton(image, 0).onClick)
  step:SetTriggerType(1)
  step:AutoEnd()
  Host.Frames(1)
  check.equal({ clicks, heard }, { { true }, { "finish7" } })

  heard = {}
  local button = Engine.Object.Instantiate(Engine.Resources.Load("Press"))
  button.name = "Press"
  Gannet.XUI.Link(button, setmetatable({}, {
    __index = function(_, name)
      return name:find("_Press$") and function() heard[#heard + 1] = name end or nil
    end,
  }), false)
  focus(button):AutoEnd()
  check.equal(heard, { "OnButton_Press", "OnButtonDown_Press", "OnButtonUp_Press", "finish7" })
end)

check.case("a step that is cut short asks once for a retry", function()
  for _, case in ipairs({
    { function(screen) screen.gameObject:SetActive(false) end, { "retry7" } },
    { function(screen) Engine.Object.Destroy(screen.gameObject) end, { "retry7" } },
    { function(_, step) step:TutorialEnd(false) end, {} },
  }) do
    local image, screen = element()
    local step = focus(image)
    Host.Frames(1)
    case[1](screen, step)
    Host.Frames(2)
    check.equal({ heard, Engine.IsNull(step) }, { case[2], true })
  end
end)

check.case("a click on a button that closes its own window finishes the step", function()
  local image, screen = element()
  ui.add(image, Engine.Button).onClick:AddListener(function() screen.gameObject:SetActive(false) end)
  focus(image)
  Host.Frames(1)
  ui.tap(200, 200)
  Host.Frames(2)
  check.equal(heard, { "finish7" })
end)

check.case("a press on a button that closes its own window finishes the step", function()
  local _, screen = element()
  local button = Engine.Object.Instantiate(Engine.Resources.Load("Press"), screen.transform)
  local rect = ui.add(button.transform, Engine.Image).transform
  ui.set(rect, { pivot = { x = 0, y = 0 }, anchorMin = { x = 0, y = 0 }, anchorMax = { x = 0, y = 0 } })
  ui.set(rect, { sizeDelta = { x = 200, y = 200 }, anchoredPosition = { x = 100, y = 100 } })
  button.name = "Press"
  Gannet.XUI.Link(button, { OnButtonDown_Press = function() screen.gameObject:SetActive(false) end }, false)
  focus(rect, 2)
  Host.Frames(1)
  ui.down(200, 200)
  Host.Frames(2)
  check.equal(heard, { "finish7" })
end)
