local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local reel = dofile(os.getenv("GANNET_TESTS") .. "/ui/widgets/lists/reel.lua")
local ui = reel.ui

local TOP, BOTTOM = 800, 300
local Movement = Engine.MovementType

local function filled(options, fields, start)
  local panel, list = reel.new(options, fields)
  panel.call("RefillCells", start or 0)
  return panel, list
end

local function dragBy(steps, dx, dy)
  ui.drag({ 300, 400 }, { 300, 415 })
  for step = 1, steps do ui.move(300 + dx * step, 415 + dy * step) end
end

check.case("a refill shows one run of entries, as far as the data and the pool go", function()
  for _, case in ipairs({
    { {}, { totalCount = 100 }, 10, { 11, 17 } },
    { {}, { totalCount = 3 }, 0, { 1, 3 } },
    { {}, { totalCount = 3 }, 5, {} },
    { { cells = 6 }, { totalCount = 100 }, 0, { 1, 6 } },
    { { cells = 0 }, { totalCount = 100 }, 0, {} },
    { {}, { totalCount = 100, reverseDirection = true }, 4, { 97, 100 } },
    { { grid = true, cells = 40 }, { totalCount = 10 }, 0, { 1, 10 } },
    { { grid = true, width = 0, height = 0 }, { totalCount = 10 }, 0, { 1, 1 } },
  }) do
    local shown = filled(case[1], case[2], case[3]).shown()
    check.equal({ shown[1], shown[#shown] }, case[4])
    Host.Frames(3)
  end
  -- A grid with no room for a cell counts none, so a refill from the end starts at the end.
  local panel = reel.new({ grid = true, width = 0, height = 0 }, { totalCount = 10 })
  panel.call("RefillCellsFromEnd", 10)
  check.equal(panel.shown(), {})
end)

check.case("cells follow the finger exactly while rows are recycled", function()
  for _, case in ipairs({
    { {}, { totalCount = 1000 }, 0, 0, 40 },
    { {}, { totalCount = -1 }, 0, 0, -40 },
    { { bottom = true }, { totalCount = 1000, reverseDirection = true }, 500, 0, 40 },
    { { horizontal = true }, { totalCount = 1000 }, 0, -40, 0 },
    -- A clamped list stops flush with the view, and goes on from there.
    { { horizontal = true }, { totalCount = 1000, movementType = Movement.Clamped }, 0, -40, 0 },
    { { horizontal = true }, { totalCount = 1000, movementType = Movement.Clamped }, 500, 40, 0 },
    { {}, { totalCount = 1000, movementType = Movement.Clamped }, 0, 0, 40 },
    { { grid = true, cells = 40 }, { totalCount = 1000 }, 402, 0, -40 },
  }) do
    local panel, list = filled(case[1], case[2], case[3])
    local perRow, horizontal = list:GetCount(), case[1].horizontal
    Host.Frames(10)
    -- Where the first row of all would be, were it shown.
    local function origin()
      local first = panel.shown()[1]
      local at, before = panel.cell(first).position, (first - 1) // perRow * 100
      return horizontal and at.x - before or at.y + before
    end
    local start, first = origin(), list.itemTypeStart
    dragBy(20, case[4], case[5])
    check.near(origin() - start, 20 * (case[4] + case[5]), 0.1)
    assert(math.abs(list.itemTypeStart - first) >= 6 * perRow)
    check.equal((list.itemTypeStart - first) % perRow, 0)
    check.equal(#panel.shown() % perRow, 0)
    check.equal(panel.call("IsDragging"), true)
    ui.up(0, 0)
  end
end)

check.case("a released list coasts, and springs back from its end", function()
  local panel, list = filled({}, { totalCount = 20 })
  dragBy(8, 0, 60)
  ui.up(300, 895)
  local released = list.itemTypeEnd
  Host.Frames(240)
  assert(released < 15)
  check.equal(panel.call("GetLastDataIndex"), 19)
  check.near(panel.cell(20).position.y, BOTTOM + 50, 0.1)
end)

check.case("a pull past the last entry is reported once in each drag", function()
  local panel = filled({}, { totalCount = 3 })
  for _, case in ipairs({ { 150, 0 }, { 300, 1 }, { 300, 2 } }) do
    ui.drag({ 300, 400 }, { 300, 415 }, { 300, 415 + case[1] }, { 300, 415 }, { 300, 415 + case[1] })
    ui.up(300, 415)
    Host.Frames(60)
    check.equal(panel.pulls, case[2])
  end
end)

check.case("snaps start at the entry's row or the last page, and clamp until the list rests", function()
  local panel, list = filled({}, { totalCount = 100 })
  for _, case in ipairs({ { 20, 21 }, { 97, 96 } }) do
    panel.call("SnapToElement", case[1])
    -- The snap's bounds update has readied the row above, and moved the content by its size.
    check.equal({ list.itemTypeStart, list.content.anchoredPosition.y }, { case[2] - 2, 100 })
    check.equal(list.movementType, Movement.Clamped)
    Host.Frames(3)
    check.near(panel.cell(case[2]).position.y, TOP - 50, 0.1)
    check.equal(list.movementType, Movement.Elastic)
  end
  for _, step in ipairs({ { "SnapToEnd" }, { "RefillCellsFromEnd", 100 } }) do
    panel.call("RefillCells", 0)
    panel.call(table.unpack(step))
    check.near(panel.cell(100).position.y, BOTTOM + 50, 0.1)
  end
  panel.call("SetTotalCount", 30)
  panel.call("RefreshCells")
  check.near(panel.cell(30).position.y, BOTTOM + 50, 0.1)
end)

check.case("the normalized position spans all entries, from the top", function()
  local panel, list = reel.new({})
  check.equal(list.verticalNormalizedPosition, 0.5)
  list.totalCount = 10005
  panel.call("RefillCells", 0)
  for _, case in ipairs({ { 0.5, 5001 }, { 0.5001, 5002 }, { 1, 10001 }, { 0, 1 } }) do
    panel.call("SetVerticalNormalizedPosition", case[1])
    Host.Frames(5)
    check.near(panel.cell(case[2]).position.y, TOP - 50, 0.5)
    check.near(list.verticalNormalizedPosition, case[1], 1e-5)
  end
end)

check.case("an inactive list refills once, from the last start that was asked for", function()
  local panel = reel.new({})
  panel.call("SetActive", false)
  panel.call("SetTotalCount", 100)
  panel.call("RefillCells", 50)
  panel.call("RefillCells", 0)
  panel.call("SetActive", true)
  check.equal(panel.events, 0)
  Host.Frames(2)
  check.equal({ panel.shown()[1], panel.events }, { 1, 7 })
end)

check.case("clearing returns the cells from the last, so a refill shows them in reverse", function()
  local panel, list = filled({}, { totalCount = 100 })
  check.equal({ panel.call("GetTransIndex", 1), panel.call("GetTransIndex", 7) }, { 1, 7 })
  local events = panel.events
  panel.call("ClearCells")
  check.equal({ list.itemTypeStart, list.itemTypeEnd, list.poolNode.childCount, panel.events }, { 0, 0, 12, events })
  panel.call("SetTotalCount", 100)
  panel.call("RefillCells", 0)
  -- The pool held cells 8 to 12, then 7 down to 1.
  local cells = {}
  for entry = 1, 7 do cells[entry] = panel.call("GetTransIndex", entry) end
  check.equal(cells, { 8, 9, 10, 11, 12, 7, 6 })
end)

check.case("a snap or a reading on an inactive list brings its rows up to date at once", function()
  for _, read in ipairs({ false, true }) do
    local panel, list = filled({}, { totalCount = 100 })
    Host.Frames(2)
    panel.call("SetActive", false)
    -- The first row reaches 150 past the view's top, beyond the threshold.
    list.content.anchoredPosition = { x = 0, y = 150 }
    if read then
      assert(list.verticalNormalizedPosition > 0)
    else
      panel.call("SnapToElement", 50)
    end
    check.equal(list.itemTypeStart, 1)
    panel.call("SetActive", true)
    Host.Frames(2)
    if not read then check.equal(panel.shown()[2], 51) end
  end
end)

check.case("numbering the pool adds records that name the list, and keeps authored ones", function()
  local _, list = reel.new({})
  local authored = ui.add(ui.node(list.poolNode, "Authored", { 0, 0, 100, 100 }), ReelScrollCell)
  list:InitPool()
  check.equal({ #list.mCellPool, authored.transIndex, authored.gameObject.activeSelf }, { 13, 13, false })
  check.equal({ list.mCellPool[1].scroll == list, Engine.IsNull(authored.scroll) }, { true, true })
end)

check.case("the facade pages, and maps between cells and entries", function()
  local panel, list = filled({}, { totalCount = 20 })
  check.equal({ panel.call("GetDataIndex", panel.call("GetTransIndex", 3)), panel.call("GetTransIndex", 15) }, { 3, -1 })
  for _, case in ipairs({
    { 1, "NextItem" }, { 7, "NextPage" }, { 13, "NextPage" }, { 13, "NextItem" }, { 12, "PreItem" },
    { 5, "PrePage" }, { 0, "PrePage" }, { 6, "FixedPosition", 7, 3, false },
    { 9, "FixedPosition", 7, 3, true }, { 18, "FixedPosition", 20, 3, true },
    { 18, "FixedPosition", 1, 0, true }, { 0, "ClearCells" },
  }) do
    panel.call(table.unpack(case, 2))
    check.equal(list.itemTypeStart, case[1], case[2])
  end
  check.equal({ panel.shown(), panel.call("GetTotalCount") }, { {}, 0 })
end)

check.case("a vertical list readies the row above a refill within one unit of its top", function()
  -- How far the content is moved along its axis after the refill, and whether a row comes before.
  for _, case in ipairs({
    { {}, 10, 0, true }, { {}, 10, 0.5, true }, { {}, 10, 1.5, false }, { {}, 0, 0, false },
    { { grid = true, cells = 40 }, 8, 0, true }, { { grid = true, cells = 40 }, 2, 0, false },
    { { horizontal = true }, 10, 0, false }, { { horizontal = true }, 10, -0.5, false },
    { { horizontal = true }, 10, 0.5, true },
  }) do
    local options, start, moved, above = table.unpack(case)
    -- No spring, so that the content stays where it is put.
    local fields = { totalCount = 100, movementType = Movement.Unrestricted }
    local panel, list = filled(options, fields, start)
    local perRow, axis = list:GetCount(), options.horizontal and "x" or "y"
    local first = list.itemTypeStart
    local at = list.content.anchoredPosition
    at[axis] = at[axis] + moved
    list.content.anchoredPosition = at
    local place = panel.cell(first + 1).position[axis]
    Host.Frames(2)
    local label = table.concat({ axis, start, moved }, " ")
    check.equal(list.itemTypeStart, above and first - perRow or first, label)
    -- Lua has filled the row above, and the content has moved by its size to keep the rest put.
    check.equal(panel.call("GetTransIndex", first) ~= -1, above, label)
    check.near(panel.cell(first + 1).position[axis], place, 0.01, label)
    check.near(list.content.anchoredPosition[axis], moved + (above and (options.horizontal and -100 or 100) or 0), 0.01, label)
  end
end)

check.case("a list at rest within the margin keeps its readied row, and calls Lua no more", function()
  -- The rows are as large as the threshold was, and the readied one lies just past it.
  for _, moved in ipairs({ 0.5, 0.99 }) do
    local panel, list = filled({}, { totalCount = 100, movementType = Movement.Unrestricted }, 10)
    list.content.anchoredPosition = { x = 0, y = moved }
    Host.Frames(2)
    local events = panel.events
    Host.Frames(10)
    check.equal({ panel.events - events, list.itemTypeStart }, { 0, 9 }, moved)
    check.near({ list.threshold, list.content.anchoredPosition.y }, { 110, 100 + moved }, 1e-3)
  end
end)

check.case("stepping item by item goes on from the entry in view, frame after frame", function()
  for _, options in ipairs({ {}, { horizontal = true } }) do
    local panel, list = filled(options, { totalCount = 20 })
    for _, case in ipairs({ { 2, "NextItem" }, { 3, "NextItem" }, { 4, "NextItem" }, { 3, "PreItem" } }) do
      panel.call(case[2])
      Host.Frames(2)
      -- A vertical list has the row before the entry at the top ready above the view.
      local first = options.horizontal and case[1] or case[1] - 1
      check.equal({ panel.shown()[1], panel.call("GetFirstDataIndex") }, { first, first - 1 }, case[2])
      local at = panel.cell(case[1]).position
      check.near(options.horizontal and at.x or at.y, options.horizontal and 150 or TOP - 50, 0.1)
    end
  end
end)

check.case("the first and last entries come from the list's own records", function()
  local panel = filled({ buttonCells = true }, { totalCount = 100 }, 10)
  check.equal({ panel.call("GetFirstDataIndex"), panel.call("GetLastDataIndex") }, { 10, 16 })
end)

check.case("a list of cells of no size shows its last entry at the end", function()
  local panel = reel.new({ cellSize = 0 }, { totalCount = 10 })
  panel.call("SnapToEnd")
  local shown = panel.shown()
  check.equal(shown[#shown], 10)
end)

check.case("a cell keeps its own scale through a pool of another scale", function()
  -- Every cell is shown, and so comes back from the pool.
  local panel, list = reel.new({ cells = 5 }, { totalCount = 100 })
  list.poolNode.localScale = { x = 0.5, y = 0.5, z = 1 }
  panel.call("RefillCells", 0)
  panel.call("ClearCells")
  panel.call("SetTotalCount", 100)
  panel.call("RefillCells", 0)
  check.near(panel.cell(1).localScale, { x = 1, y = 1, z = 1 })
end)

check.case("a handler may refill, clear or destroy in mid-event", function()
  local actions = {
    function(panel) panel.call("RefillCells", 60) end,
    function(panel) panel.call("ClearCells") end,
    function(panel) panel.call("SnapToEnd") end,
    function(panel) panel.call("SetVerticalNormalizedPosition", 0.9) end,
    function(panel) Engine.Object.DestroyImmediate(panel.Behaviour.gameObject) end,
  }
  for _, action in ipairs(actions) do
    for _, trigger in ipairs({ 3, 9 }) do
      local panel, list = reel.new({}, { totalCount = 100 })
      function panel.onFill(index)
        if index == trigger then
          panel.onFill = nil
          action(panel)
        end
      end
      panel.call("RefillCells", 0)
      dragBy(6, 0, 80)
      ui.up(0, 0)
      check.equal(panel.onFill, nil)
      if not Engine.IsNull(list) then check.equal(#panel.shown() + list.poolNode.childCount, 12) end
    end
  end
end)

check.case("a handler's error reaches its caller once the list has filled its cells", function()
  -- Entry 3 fails within a refill that the script asked for, and entry 9 within a drag, where the
  -- engine's event dispatch reports it.
  for _, trigger in ipairs({ 3, 9 }) do
    local panel, list = reel.new({}, { totalCount = 100 })
    function panel.onFill(index)
      if index == trigger then error("sunk") end
    end
    if trigger == 3 then
      check.raises("sunk", panel.call, "RefillCells", 0)
    else
      panel.call("RefillCells", 0)
      dragBy(6, 0, 80)
      ui.up(0, 0)
      check.logged("sunk", 1)
    end
    check.equal(#panel.shown() + list.poolNode.childCount, 12)
    check.equal(panel.shown()[7] - panel.shown()[1], 6)
  end
end)

check.case("the animation scrolls to either end, or by an offset", function()
  local panel, list = filled({}, { totalCount = 9 })
  ui.add(list, ReelScrollRectAnimation)
  for _, case in ipairs({ { 5, "AutoScrollToEnd" }, { 1, "AutoScrollToTop" }, { 4, "ScrollOffSet", 0, 300, -600 } }) do
    panel.call(table.unpack(case, 2))
    Host.Frames(80)
    check.near(panel.cell(case[1]).position.y, TOP - 50, 11)
  end
  -- On a list that moves neither way an offset scroll waits, without a wheel step, to be stopped.
  panel.call("RefillCells", 0)
  list.vertical, list.silence = false, true
  panel.call("ScrollOffSet", 0, 300, -600)
  Host.Frames(30)
  check.equal({ list.silence, list.content.anchoredPosition.y }, { true, 0 })
  list.vertical = true
  Host.Frames(80)
  check.near(panel.cell(4).position.y, TOP - 50, 11)
  panel.call("ScrollOffSet", 0, 300, -600)
  panel.call("StopPlayAnimation")
  Host.Frames(30)
  check.near(panel.cell(4).position.y, TOP - 50, 11)
end)

check.case("a list that centres ends a drag with a cell on its pivot, at any scale", function()
  local panel, list = filled({}, { totalCount = 50, centerOnChild = true })
  list.transform.localScale = { x = 2, y = 2, z = 2 }
  dragBy(4, 0, 60)
  ui.up(300, 655)
  Host.Frames(10)
  check.equal(panel.focus, { panel.call("GetTransIndex", 4), 4 })
  check.near(panel.cell(4).position.y, 550, 0.1)
end)

check.case("a short chat stays put, and a long one is elastic", function()
  local panel, list = filled({ bottom = true }, { totalCount = 2, reverseDirection = true }, 2)
  ui.add(list.content, ChatContent)
  Host.Frames(2)
  check.equal({ list.movementType, list.content.anchoredPosition.y }, { Movement.Unrestricted, 300 })
  panel.call("SetTotalCount", 30)
  panel.call("RefreshCells")
  Host.Frames(2)
  check.equal(list.movementType, Movement.Elastic)
end)

check.case("clearing or refilling an empty list that has no size yet fixes none of its counts", function()
  for _, case in ipairs({ { { grid = true, cells = 40 }, { "ClearCells" }, 4, 40 }, { {}, { "RefillCells", 0 }, 1, 7 } }) do
    local panel, list = reel.new(case[1])
    local size = list.transform.sizeDelta
    list.transform.sizeDelta = { x = 0, y = 0 }
    panel.call(table.unpack(case[2]))
    list.transform.sizeDelta = size
    panel.call("SetTotalCount", 100)
    panel.call("RefillCells", 0)
    check.equal({ list:GetCount(), #panel.shown() }, { case[3], case[4] }, case[2][1])
  end
end)
