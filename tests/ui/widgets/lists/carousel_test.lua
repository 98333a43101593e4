local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local reel = dofile(os.getenv("GANNET_TESTS") .. "/ui/widgets/lists/reel.lua")
local ui = reel.ui

local CENTRE = 300

local function carousel(fields, index)
  fields.totalCount = 30
  local panel, list = reel.new({ horizontal = true, class = CenterOnChildReelScrollRect }, fields)
  panel.call("RefillCells", 0)
  panel.call("InitSelectIndex", index)
  Host.Frames(20)
  return panel, list
end

local function centres(panel, index, line)
  check.near(panel.cell(index).position.x, line or CENTRE, 0.1)
end

check.case("a selection centres its entry at once, and cells scale with their distance", function()
  local panel = carousel({ scaleBound = { x = 50, y = 150 } }, 2)
  centres(panel, 3)
  check.near({ panel.cell(3).localScale.x, panel.cell(4).localScale.x, panel.cell(5).localScale.x }, { 0.5, 0.75, 1 })
  panel.call("SetCenterPosOffset", 50)
  for _, case in ipairs({ { 20, 21 }, { 99, 30 }, { -1, 1 } }) do
    panel.call("SetSelectIndex", case[1])
    centres(panel, case[2], CENTRE - 50)
    Host.Frames(10)
    centres(panel, case[2], CENTRE - 50)
  end
  panel.call("RefreshCells")
  check.equal(panel.centred, { 3, 21, 30, 1, 1 })
end)

check.case("a selection whose report fails is made, and then the script hears the error", function()
  local panel = carousel({}, 2)
  function panel.onCentre() error("no report") end
  check.raises("no report", panel.call, "SetSelectIndex", 9)
  centres(panel, 10)
end)

check.case("a drag reports at its end or at every change, and settles on a cell", function()
  for changeOnDragEnd, reports in pairs({ [true] = { 6 }, [false] = { 4, 5, 6 } }) do
    local panel, list = carousel({ changeOnDragEnd = changeOnDragEnd }, 2)
    panel.centred = {}
    ui.drag({ 480, 500 }, { 460, 500 }, { 390, 500 }, { 320, 500 }, { 250, 500 }, { 180, 500 })
    Host.Frames(40)
    ui.up(180, 500)
    Host.Frames(90)
    check.equal(panel.centred, reports)
    centres(panel, 6)
    check.near(list.velocity, { x = 0, y = 0 }, 0)
  end
end)

check.case("without inertia a released carousel still pulls the nearest cell to the centre", function()
  local panel, list = carousel({ inertia = false }, 2)
  ui.drag({ 480, 500 }, { 460, 500 }, { 390, 500 }, { 350, 500 })
  ui.up(350, 500)
  Host.Frames(90)
  centres(panel, 4)
  check.near(list.velocity, { x = 0, y = 0 }, 0)
end)

check.case("a fling coasts on, and comes to rest on a cell", function()
  local panel, list = carousel({}, 2)
  ui.drag({ 480, 500 }, { 460, 500 }, { 430, 500 }, { 400, 500 }, { 370, 500 })
  ui.up(370, 500)
  Host.Frames(200)
  panel.call("RefreshCells")
  local last = panel.centred[#panel.centred]
  assert(last > 5 and panel.centred[2] == 4)
  centres(panel, last)
end)

check.case("a clamped carousel that coasts sizes its bar by the edge, not by the centre line", function()
  local panel, list = carousel({}, 2)
  local bar = ui.add(ui.image(list.transform, "Bar", { 0, 0, 400, 20 }), Engine.Scrollbar)
  list.horizontalScrollbar, list.movementType = bar, Engine.MovementType.Clamped
  ui.drag({ 480, 500 }, { 460, 500 }, { 430, 500 }, { 400, 500 }, { 370, 500 })
  ui.up(370, 500)
  for _ = 1, 4 do
    Host.Frames(1)
    -- The whole view, as a share of all entries, at the width the shown ones take each.
    local shown = (list.itemTypeEnd - list.itemTypeStart) / list.totalCount
    check.near(bar.size, 400 / list.content.sizeDelta.x * shown, 1e-4)
  end
end)

check.case("a short tap brings a cell to the centre, and a long press does not", function()
  for frames, index in pairs({ [5] = 4, [30] = 3 }) do
    local panel = carousel({}, 2)
    ui.down(CENTRE + 100, 500)
    Host.Frames(frames)
    ui.up(CENTRE + 100, 500)
    Host.Frames(90)
    centres(panel, index)
  end
end)

check.case("a selection waits for an inactive carousel, and outdoes a pending tap", function()
  local panel, list = carousel({}, 2)
  panel.call("SetActive", false)
  panel.call("SetSelectIndex", 7)
  panel.call("SetActive", true)
  Host.Frames(20)
  centres(panel, 8)
  ui.tap(CENTRE - 100, 500)
  panel.call("SetSelectIndex", 20)
  Host.Frames(90)
  centres(panel, 21)
end)

check.case("a tapped cell that leaves the carousel is no longer its target", function()
  local panel = carousel({}, 2)
  ui.tap(CENTRE - 100, 500)
  panel.call("SetTotalCount", 1)
  panel.call("RefreshCellsWithoutSnap")
  Host.Frames(90)
  centres(panel, 1)
end)

check.case("the gap eases towards its target, within its limits", function()
  local panel, list = carousel({ zoomSupport = true }, 2)
  panel.call("SetZoomSpacingRange", 0, 40, 60)
  Host.Frames(90)
  check.equal(list.zoomContentSpacing, 40)
  local first = panel.shown()[1]
  check.near(panel.cell(first + 1).position.x - panel.cell(first).position.x, 140)
  -- The upper limit is applied first: a range the wrong way round gives its lower limit.
  list.scrollSpacingRange = { x = 40, y = 0 }
  for _, gap in ipairs({ 50, 20, -5, 0 / 0 }) do
    list.zoomContentSpacing = gap
    check.equal(list.zoomContentSpacing, 40, tostring(gap))
  end
end)
