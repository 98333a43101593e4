local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")

-- Four pages of 600, 20 apart, and the list of what its callbacks were told.
local function buildPager()
  local screen = ui.screen()
  local view = ui.image(screen, "View", { 0, 0, 600, 300 })
  local content = ui.node(view, "Content", { 0, 0, 2460, 300 })
  ui.add(content, Engine.HorizontalLayoutGroup, { spacing = 20, childForceExpandWidth = false })
  for i = 1, 4 do ui.node(content, "Page" .. i, { 0, 0, 600, 300 }).pivot = { x = 0.5, y = 0.5 } end
  local scroll = ui.add(view, Engine.ScrollRect, { content = content, vertical = false })
  local id = ui.add(screen, Gannet.XUI, { scrollViews = { scroll } }).id
  check.equal(Gannet.FastUI.XUIScrollRect.GetPageScrollRect(id, 0), nil)
  check.logged("找不到PageScrollRect组件", 1)
  ui.add(view, PageScrollRect)
  Host.Frames(10)
  local pager, told = Gannet.FastUI.XUIScrollRect.GetPageScrollRect(id, 0), {}
  local function tell(word) return function(page) told[#told + 1] = word .. page end end
  pager:SetCall(tell("at "), tell("to "), tell("drag "))
  pager:SetTweenDur(0.1, 1)
  return pager, content, told
end

check.case("a pager wraps or limits the page", function()
  local pager, content, told = buildPager()
  pager:ScrollTo(2, 0)
  check.equal({ content.anchoredPosition.x, told }, { -1240, { "to 2", "at 2" } })
  for _, case in ipairs({ { true, 4, 0 }, { true, -1, 3 }, { true, -5, 3 }, { true, 9, 1 }, { false, -1, 0 }, { false, 4, 3 } }) do
    pager:SetLoop(case[1])
    pager:ScrollTo(case[2], 0.1)
    Host.Frames(8)
    check.equal({ content.anchoredPosition.x, told[#told] }, { -620 * case[3], "at " .. case[3] })
  end
  pager:SetCall(nil, function() error("not now") end)
  pager:ScrollTo(1, 0)
  check.logged("not now", 1)
  check.equal(content.anchoredPosition.x, -620)
end)

check.case("a drag turns one page and never wraps", function()
  local _, content, told = buildPager()
  for _, case in ipairs({ { 100, 140, 0 }, { 500, 460, 1 }, { 580, 100, 2 }, { 100, 140, 1 } }) do
    local from, to, page = table.unpack(case)
    ui.drag({ from, 100 }, { from + (to > from and 15 or -15), 100 }, { to, 100 })
    ui.up(to, 100)
    Host.Frames(10)
    check.near(content.anchoredPosition.x, -620 * page, 0.5)
  end
  check.equal({ table.unpack(told, 1, 6) }, { "drag 0", "to 0", "at 0", "drag 0", "to 1", "at 1" })
end)

check.case("automatic paging goes round, and waits for a drag", function()
  local pager, _, told = buildPager()
  pager:ScrollTo(2, 0)
  pager:EnableAutoChangePage(true, 0.25)
  Host.Frames(42)
  ui.drag({ 300, 100 }, { 280, 100 })
  Host.Frames(40)
  check.equal(told, { "to 2", "at 2", "to 3", "at 3", "to 0", "at 0", "drag 0" })
  ui.up(280, 100)
end)

check.case("a marquee runs only a line that does not fit", function()
  local frame = ui.node(ui.screen(), "Frame", { 0, 0, 200, 40 })
  local text = ui.add(ui.node(frame, "Line", { 0, 0, 10, 10 }), Engine.Text, { text = "田田", fontSize = 20 })
  local marquee = ui.add(frame, AutoScrollRect, { speed = 600 })
  Host.Frames(30)
  check.near(text.transform.anchoredPosition, { x = 0, y = 0 })
  text.text = ("田"):rep(15)
  marquee:RestComponentState()
  Host.Until(function() return text.transform.anchoredPosition.x < -135 end, 20)
  check.near(text.transform.sizeDelta, { x = 300, y = 40 })
  Host.Until(function() return text.transform.anchoredPosition.x > 0 end, 20)
  check.near(text.transform.anchoredPosition.x, 200)
end)

check.case("overflowing content makes a pass, and starts again at its end or at a change", function()
  local frame = ui.node(ui.screen(), "Frame", { 0, 0, 200, 40 })
  local image = ui.image(frame, "Wide", { 0, 0, 500, 40 })
  ui.add(frame, ScrollComponent, { scrollRect = image.transform, x_speed = 600, fixedStartPos = true })
  Host.Frames(30)
  check.near(image.transform.anchoredPosition.x, 150, 11)
  Host.Frames(30)
  check.near(image.transform.anchoredPosition.x, -60, 21)
  image.color = Engine.Color.red
  Host.Frames(1)
  check.near(image.transform.anchoredPosition.x, -140)
end)

check.case("a scroll view is put back", function()
  local view = ui.node(ui.screen(), "View", { 0, 0, 100, 100 })
  local content = ui.node(view, "Content", { 0, 0, 300, 300 })
  ui.add(view, Engine.ScrollRect, { content = content })
  ui.add(view, RestScroolRectPosition, { restValue = { x = 0.5, y = 1 } }):ResetPosition()
  check.near(content.anchoredPosition, { x = -100, y = -200 })
end)
