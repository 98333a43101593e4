local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")

local function control(parent, class, box, fields)
  return ui.add(ui.image(parent, "Control", box), class, fields)
end

check.case("a button clicks and shows its state while it is usable", function()
  local root = ui.screen()
  local button = control(root, Engine.Button, { 100, 100, 200, 80 })
  local clicks = ui.record(button.onClick)
  ui.down(150, 150)
  Host.Frames(10)
  check.near(button.targetGraphic.tint, button.colors.pressedColor)
  ui.up(150, 150)
  ui.keys("Return", "Space", "A")
  check.equal(#clicks, 3)

  local group = ui.add(root, Engine.CanvasGroup)
  for _, switch in ipairs({ group, button }) do
    switch.interactable = false
    ui.tap(150, 150)
    ui.keys("Return")
    Host.Frames(10)
    check.near(button.targetGraphic.tint, button.colors.disabledColor)
    switch.interactable = true
  end
  check.equal(#clicks, 3)
end)

check.case("Tab walks the controls that a pointer could reach", function()
  local root = ui.screen()
  for index, name in ipairs({ "A", "Covered", "Off", "B" }) do
    control(root, Engine.Button, { 0, index * 100, 80, 80 }, { name = name, interactable = name ~= "Off" })
  end
  ui.image(root, "Shield", { 0, 200, 80, 80 })
  for _, name in ipairs({ "A", "B", "A" }) do
    ui.keys("Tab")
    check.equal(Engine.EventSystem.current.currentSelectedGameObject.name, name)
  end
end)

check.case("of a group's toggles exactly one stays on", function()
  local root = ui.screen()
  local group = ui.add(root, Engine.ToggleGroup)
  local a = control(root, Engine.Toggle, { 0, 0, 80, 80 }, { isOn = true, group = group })
  local b = control(root, Engine.Toggle, { 100, 0, 80, 80 }, { group = group })
  b.graphic = ui.image(b, "Mark")
  local heardA, heardB = ui.record(a.onValueChanged), ui.record(b.onValueChanged)
  check.equal(b.graphic.tint.a, 0)
  ui.tap(140, 40)
  ui.tap(140, 40)
  Host.Frames(10)
  check.equal({ heardA, heardB, b.graphic.tint.a }, { { false }, { true }, 1 })
  group.allowSwitchOff = true
  ui.keys("Space")
  check.equal(heardB, { true, false })
end)

check.case("a slider follows the finger and the keys within its range", function()
  local slider = control(ui.screen(), Engine.Slider, { 100, 100, 200, 40 }, { maxValue = 10, wholeNumbers = true })
  slider.fillRect = ui.image(slider, "Fill").transform
  slider.handleRect = ui.image(slider, "Handle", { 0, 0, 60, 0 }).transform
  local heard = ui.record(slider.onValueChanged)
  ui.tap(222, 120)
  check.near(ui.box(slider.fillRect), { 0, 0, 120, 40 })
  -- Taking hold of the handle off its middle does not move it.
  ui.drag({ 270, 120 }, { 250, 300 }, { 700, 120 })
  ui.up(700, 120)
  ui.keys("Right", "Left")
  slider.maxValue = 4
  slider.value = 0 / 0
  check.equal(heard, { 6, 5, 10, 9, 4, 0 })

  slider.direction = Engine.TrackDirection.TopToBottom
  slider.fillRect:GetComponent(Engine.Image).type = Engine.Image.Type.Filled
  ui.tap(150, 110)
  check.equal({ slider.value, slider.fillRect:GetComponent(Engine.Image).fillAmount }, { 3, 0.75 })
end)

check.case("a copy has the values and the parts of its own", function()
  local slider = control(ui.screen(), Engine.Slider, { 0, 0, 200, 40 }, { maxValue = 50 })
  ui.set(slider, { minValue = 10, fillRect = ui.image(slider, "Fill").transform })
  slider.value = 20
  local copy = Engine.Object.Instantiate(slider.gameObject):GetComponent(Engine.Slider)
  check.equal(copy.value, 20)
  copy.value = 50
  check.near({ slider.fillRect.rect.width, copy.fillRect.rect.width }, { 50, 200 })
end)
