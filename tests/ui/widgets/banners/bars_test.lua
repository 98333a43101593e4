local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")
local Loop, Layout = Gannet.FastUI.XUILayoutLoopMoveGroup, Gannet.FastUI.XUILayoutGroup

-- A bar of pages 200 wide and 100 high, 10 apart, that is layout group 0 of a panel.
local function build(class, pages, vertical)
  local screen = ui.screen()
  local frame = ui.node(screen, "Frame", { 0, 0, 200, 100 })
  local strip = ui.image(frame, "Strip", { 0, 0, 700, 700 }).transform
  local group = ui.add(strip, vertical and Engine.VerticalLayoutGroup or Engine.HorizontalLayoutGroup, { spacing = 10 })
  local marks = ui.node(ui.node(screen, "MarkBar"), "Marks")
  for i = 1, pages do
    ui.add(ui.node(strip, "Page" .. i), Engine.LayoutElement, { preferredWidth = 200 })
  end
  for i = 1, 6 do ui.node(marks, "Mark" .. i) end
  local bar = ui.add(strip, class, { content = strip, pageMarkContent = marks, slctMark = ui.node(screen, "Light") })
  if class == LoopMoveBar then ui.set(bar, { root = frame, tempPool = ui.node(screen, "Pool") }) end
  return bar, ui.add(screen, Gannet.XUI, { layoutLists = { group } }).id
end

local function recorder()
  local values = {}
  return values, function(value) values[#values + 1] = value end
end

local function swipe(dx, dy)
  ui.drag({ 300, 50 }, { 300 + dx / 2, 50 + dy / 2 }, { 300 + dx, 50 + dy })
  ui.up(300 + dx, 50 + dy)
  Host.Frames(20)
end

check.case("a banner numbers its pages for any count, and parks the rest", function()
  local bar, id = build(LoopMoveBar, 5)
  local refreshes, record = recorder()
  Loop.SetLoopMoveBarinRefreshFunc(id, 0, record)
  for _, case in ipairs({
    { 5, { 4, 5, 1, 2, 3 }, 0 }, { 1, { 1 }, 0 }, { 4, { 3, 4, 1, 2 }, -105 }, { 2, { 1, 2, 1, 2 }, -105 }, { 3, { 3, 1, 2 }, 0 },
  }) do
    local count, indices, rest = table.unpack(case)
    Loop.SetLoopMoveBarDataCount(id, 0, count)
    check.equal({ refreshes[#refreshes], bar.content.childCount, bar.content.anchoredPosition.x }, { indices, #indices, rest })
    check.equal(bar.pageMarkContent.gameObject.activeInHierarchy, count > 1)
    check.equal(bar.pageMarkContent:GetChild(3).gameObject.activeSelf, count > 3)
  end
  check.raises("needs 6 pages", bar.InitDataCount, bar, 6)
  check.raises("Exception", bar.InitDataCount, bar, -1)
  Loop.RefreshDataOnly(id, 0, record)
  check.equal({ #refreshes, refreshes[6] }, { 6, { 3, 1, 2 } })
end)

check.case("a banner pages by itself all the way round, until it is disabled", function()
  local bar, id = build(LoopMoveBar, 5)
  local shown, record = recorder()
  Loop.SetLoopMoveBarinAutoInterval(id, 0, 0.5)
  bar:InitDataCount(5)
  Loop.InvokeToOnceMoveOverEvent(id, 0, record)
  Host.Until(function() return #shown == 6 end, 20)
  check.equal({ shown, bar.content:GetChild(0).name }, { { 1, 2, 3, 4, 5, 1 }, "Page1" })
  bar.enabled = false
  Host.Frames(90)
  check.equal(#shown, 6)
end)

check.case("a banner follows a drag at half speed and steps the way it went", function()
  local bar, id = build(LoopMoveBar, 3)
  bar.isAutoMove = false
  bar:InitDataCount(3)
  local shown, record = recorder()
  Loop.SetLoopMoveBarAddlisterOnceMoveOverEvent(id, 0, record)
  ui.drag({ 300, 50 }, { 320, 50 }, { 400, 50 })
  check.near(bar.content.anchoredPosition, { x = 50, y = 0 })
  ui.up(400, 50)
  Host.Frames(20)
  check.equal(bar.slctMark.parent.name, "Mark3")
  swipe(-40, 0)
  Loop.LoopMoveBarToNext(id, 0, -1)
  Host.Frames(20)
  check.equal(shown, { 3, 1, 2 })

  bar = build(LoopMoveBar, 3, true)
  bar:InitDataCount(3)
  swipe(-20, 60)
  check.equal(bar.slctMark.parent.name, "Mark3")
end)

check.case("a notice bar rotates its indices", function()
  local bar, id = build(BulletinBar, 3)
  local refreshes, record = recorder()
  Layout.SetBulletinRefreshFunc(id, 0, record)
  Layout.SetBulletinDataCount(id, 0, 5)
  swipe(40, 0)
  Layout.SetBulletinAutoInterval(id, 0, 1)
  swipe(-40, 0)
  Host.Frames(70)
  check.equal(refreshes, { { 5, 1, 2 }, { 4, 5, 1 }, { 5, 1, 2 }, { 1, 2, 3 } })
  check.equal({ bar.slctMark.parent.name, bar.content.anchoredPosition.x }, { "Mark2", 0 })
  check.raises("needs 7 marks", bar.InitDataCount, bar, 7)
  check.equal(Loop.GetLoopMoveBar(id, 0), nil)
  check.logged("找不到LoopMoveBar组件", 1)
end)

check.case("a bar without data takes no step, nor ends one that it had begun", function()
  for _, class in ipairs({ LoopMoveBar, BulletinBar }) do
    local bar = build(class, 3)
    bar:InitDataCount(3)
    ui.drag({ 300, 50 }, { 250, 50 })
    ui.up(250, 50)
    bar:InitDataCount(0)
    bar:SetOnNodeRefreshFunc(error)
    Host.Frames(20)
    local rest = bar.content.anchoredPosition
    bar.content.anchoredPosition = { x = 0, y = 0 }
    swipe(-40, 0)
    check.near(bar.content.anchoredPosition, { x = 0, y = 0 })
    check.near(rest, { x = class == LoopMoveBar and -105 or 0, y = 0 })
  end
end)
