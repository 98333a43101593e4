local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")
local windows = dofile(os.getenv("GANNET_TESTS") .. "/support/windows.lua")

local XUI, Tools, Kind = Gannet.XUI, Gannet.XUITools, Gannet.XUIElementType
local calls = windows.calls

local function controls(listened)
  windows.reset()
  local window = windows.add({ name = "w", template = "Controls" }, listened)
  windows.open(window)
  return window
end

check.case("each control calls its handler, after its sound", function()
  local w = controls([[playSE OnButton_Back OnButtonDown_Fire OnButtonUp_Fire OnButton_Hold OnButton_Item
                       OnButton_Row OnToggle_Tab OnSlider_Volume]])
  for _, row in ipairs({
    { "Back", "w.playSE(20005) w.OnButton_Back(0)" },
    { "Fire", "w.playSE(20004) w.OnButtonDown_Fire(1,false) w.playSE(20004) w.OnButtonUp_Fire(1,false)" },
    { "Hold", "w.playSE(20004) w.OnButton_Hold(2)" },
    { "Cell", "w.playSE(9) w.OnButton_Item(4,3)" },
    { "Row", "w.playSE(20004) w.OnButton_Row(3,8,2,4)" },
    { "Tab", "w.playSE(8) w.OnToggle_Tab(true,5,0)" },
    { "Tab", "w.OnToggle_Tab(false,5,0)" },
    { "Card", "" },
  }) do
    windows.tap(w, row[1])
    check.equal(calls(), row[2], row[1])
  end
  w.Behaviour.sliders[1].value = 0.25
  check.equal(calls(), "w.OnSlider_Volume(0.25,0)")
end)

check.case("handlers and misses are remembered until the next table", function()
  local w = controls("OnButton_Item OnButton_Other OnClick_Pad")
  Tools.FormatSetTrigger(w.UI_ID, windows.child(w, "Pad").gameObject, "click")
  for _, name in ipairs({ "Back", "Cell", "Pad" }) do windows.tap(w, name) end
  calls()
  windows.listen(w, "OnButton_Back")
  w.Behaviour:SetCallNameForCell(3, Kind.Type_Button, "Other")
  w.Behaviour:SetCallDataIndexForCell(3, Kind.Type_Button, 6)
  windows.tap(w, "Back")
  windows.tap(w, "Cell")
  check.equal(calls(), "w.OnButton_Item(6,3)")

  local successor = controls("OnButton_Back OnButton_Other")
  for _, name in ipairs({ "Back", "Cell", "Pad" }) do windows.tap(successor, name) end
  check.equal(calls(), "w.OnButton_Back(0) w.OnButton_Other(6,3)")
end)

check.case("a long press comes once while held, and a hidden button forgets its press", function()
  local w = controls("OnButton_Hold LongPressCall_Hold")
  local x, y = windows.at(w, "Hold")
  ui.down(x, y)
  Host.Frames(25)
  check.equal(calls(), "")
  Host.Frames(20)
  check.equal(calls(), "w.LongPressCall_Hold(2)")
  ui.up(x, y)
  ui.down(x, y)
  ui.up(x, y + 300)
  ui.down(x, y)
  w.node:SetUIVisible(false)
  ui.up(x, y)
  w.node:SetUIVisible(true)
  Host.Frames(45)
  check.equal(calls(), "")
end)

check.case("a drag button clicks only after a short drag", function()
  local w = controls("OnButton_Card OnEndDrag_Card")
  local x, y = windows.at(w, "Card")
  for distance, expected in pairs({ [30] = "w.OnButton_Card(-1) ", [60] = "" }) do
    ui.drag({ x - 40, y }, { x - 20, y }, { x - 20 + distance, y })
    ui.up(x - 20 + distance, y)
    check.equal(calls(), expected .. "w.OnEndDrag_Card(point,point,0)")
  end
end)

check.case("a trigger reports the events that its words name", function()
  local w = controls("OnClick_Slot OnPressDown_Slot OnPressUp_Slot OnBeginDrag_Slot OnDrag_Slot OnEndDrag_Slot")
  local pad = windows.child(w, "Pad").gameObject
  Tools.FormatSetTrigger(w.UI_ID, pad, "press||Click|drag", "Slot", 4)
  local x, y = windows.at(w, "Pad")
  ui.drag({ x, y }, { x + 30, y })
  ui.up(x + 30, y)
  check.equal(calls(), "w.OnPressDown_Slot(4,point,point,0) w.OnBeginDrag_Slot(point,point,0,4) " ..
    "w.OnDrag_Slot(point,point,0,4) w.OnPressUp_Slot(4,point,point,0) w.OnEndDrag_Slot(point,point,0,4)")
  Tools.FormatSetTrigger(w.Behaviour, pad, "click")
  ui.tap(x, y)
  check.equal(calls(), "w.OnClick_Slot(4,point,point,0)")
  check.near(Gannet.EventDelegateBase.mCurrentEventData.position, { x = x, y = y })
end)

check.case("a click passes through to the buttons below, even when one destroys the panel", function()
  local w = controls("OnButton_Back OnPassthrough_Pad")
  local pad = windows.child(w, "Pad")
  pad.position = windows.child(w, "Back").position
  pad:GetComponent(Gannet.EventDecorate).clickPassThrough = true
  windows.tap(w, "Pad")
  check.equal(calls(), "w.OnButton_Back(0) w.OnPassthrough_Pad(Pad,Back)")

  w = controls("OnPassthrough_Pad")
  function w:OnButton_Back() XUI.DestroyUI(self.UI_ID) end
  windows.tap(w, "Pad")
  check.equal({ calls(), w.UI_ID }, { "", -1 })
end)

check.case("an error in a handler is logged and the next event still arrives", function()
  local w = controls("OnButton_Item")
  function w.OnButton_Back() error("the handler failed") end
  windows.tap(w, "Back")
  windows.tap(w, "Cell")
  check.logged("the handler failed", 1)
  check.equal(calls(), "w.OnButton_Item(4,3)")
end)
