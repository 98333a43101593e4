local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")

local Fast, XUI = Gannet.FastUI, Gannet.XUI
local Scroll = Fast.XUIScrollRect

-- Gives the id of a new panel whose first element of that kind is the one given.
local function panelOf(element, kind)
  local panel = ui.add(element.transform.parent, XUI)
  XUI.AddUIElement(panel.id, element, kind)
  return panel.id
end

-- A vertical view of 200 x 200 at the screen's corner, over ten rows of 100.
local function scrollView()
  local view = ui.node(ui.screen(), "View", { 0, 0, 200, 200 })
  local content = ui.set(ui.node(view, "Content", { 0, 0, 200, 1000 }), { anchorMin = { x = 0, y = 1 }, anchorMax = { x = 0, y = 1 }, pivot = { x = 0, y = 1 } })
  for row = 0, 9 do ui.node(content, "Row", { 100, 950 - 100 * row, 200, 100 }).pivot = { x = 0.5, y = 0.5 } end
  local scroll = ui.add(view, Engine.ScrollRect, { content = content, horizontal = false })
  return panelOf(scroll, "ScrollRect"), content, scroll
end

check.case("a click function replaces the last one, and comes after the sound", function()
  local button = ui.add(ui.image(ui.screen(), "Ok", { 0, 0, 100, 100 }), Engine.Button)
  local u, heard = panelOf(button, "Button"), {}
  local function note(text) return function() heard[#heard + 1] = text end end
  XUI.GetUI(u):AttachScript({ playSE = note("sound") }, false)
  Fast.XUIButton.SetOnClickFunc(u, 0, note("first"))
  Fast.XUIButton.SetOnClickFunc(u, 0, note("second"))
  ui.tap(50, 50)
  Fast.XUIButton.SetOnClickFunc(u, 0, function()
    Fast.XUIButton.SetOnClickFunc(u, 0, note("third"), false)
  end, false)
  ui.tap(50, 50)
  ui.tap(50, 50)
  check.equal(heard, { "sound", "second", "third" })
end)

check.case("value functions add up until they are cleared", function()
  local u, sum = panelOf(ui.add(ui.node(ui.screen(), "Volume"), Engine.Slider), "Slider"), 0
  Fast.XUISlider.SetMiniAndMaxValue(u, 0, 0, 10)
  for _ = 1, 2 do Fast.XUISlider.SetValueChangedFunc(u, 0, function(value) sum = sum + value end) end
  Fast.XUISlider.SetValue(u, 0, 40)
  Fast.XUISlider.ClearValueChangedFunc(u, 0)
  Fast.XUISlider.SetValue(u, 0, 1)
  check.equal(sum, 20)
end)

check.case("a scroll view goes to a rate, a row or a point, on its own axis alone", function()
  local u, content = scrollView()
  for _, row in ipairs({
    { 200, "SetScrollPosRate", 0.25 }, { 600, "SetScrollPosRate", 0.5, 0.25 }, { 300, "SnapToContent", 3 },
    { 800, "SnapToContent", 9 }, { 750, "SnapToPosition", 0, 150 },
  }) do
    Scroll[row[2]](u, 0, table.unpack(row, 3))
    check.near(content.anchoredPosition, { x = 0, y = row[1] }, 0.01, row[2])
  end
end)

check.case("a scroll tween takes its time from both axes, and none at a speed of zero", function()
  local u, content = scrollView()
  local done = 0
  local function count() done = done + 1 end
  Scroll.TweenToPosition(u, 0, 400, -300, 1000, count)
  Host.Frames(27)
  check.equal(done, 0)
  Host.Frames(6)
  check.near({ done, content.anchoredPosition }, { 1, { x = 0, y = 400 } }, 0.01)
  Scroll.TweenToPosition(u, 0, 100, 0, 0, count)
  Host.Frames(2)
  check.near({ done, content.anchoredPosition.y }, { 2, 500 }, 0.01)
end)

check.case("an axis whose content fits is switched off", function()
  local u, content, scroll = scrollView()
  for height, scrolls in pairs({ [200.05] = false, [200.2] = true }) do
    content.sizeDelta = { x = 200, y = height }
    Scroll.SetScrollType(u, 0, true, true, true)
    check.equal({ scroll.vertical, scroll.horizontal }, { scrolls, false })
  end
end)

check.case("a group's fade stops where it is, or at its end", function()
  local group = ui.add(ui.node(ui.screen(), "Group"), Engine.CanvasGroup)
  local u = panelOf(group, "CanvasGroup")
  for _, row in ipairs({ { false, 0.5 }, { true, 0 } }) do
    Fast.XUICanvasGroup.TweenAlpha(u, 0, 0, 1, Engine.Ease.Linear)
    Host.Frames(30)
    Fast.XUICanvasGroup.StopTween(u, 0, row[1])
    Host.Frames(5)
    check.near(group.alpha, row[2], 0.02)
  end
end)
