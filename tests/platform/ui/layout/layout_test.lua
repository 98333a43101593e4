local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")

local Fit = Engine.ContentSizeFitter.FitMode
local Grid = Engine.GridLayoutGroup

local function boxes(parent)
  Engine.Canvas.ForceUpdateCanvases()
  local result = {}
  for index = 1, parent.transform.childCount do
    result[index] = ui.box(parent.transform:GetChild(index - 1))
  end
  return result
end

local function column(parent, box)
  local group = ui.add(ui.node(parent, "Column", box), Engine.VerticalLayoutGroup,
    { childForceExpandWidth = false, childForceExpandHeight = false })
  ui.add(group, Engine.ContentSizeFitter, { verticalFit = Fit.PreferredSize })
  return group
end

check.case("a row hands out minimum, preferred and flexible room in that order", function()
  local row = ui.add(ui.node(ui.screen(), "Row", { 0, 0, 0, 60 }), Engine.HorizontalLayoutGroup, {
    padding = Engine.RectOffset.New(5, 15, 4, 6), spacing = 10,
    childControlWidth = true, childControlHeight = true, childForceExpandWidth = false })
  ui.add(ui.node(row, "A"), Engine.LayoutElement, { minWidth = 20, preferredWidth = 100, flexibleWidth = 1 })
  ui.add(ui.node(row, "B"), Engine.LayoutElement, { minWidth = 40, preferredWidth = 60, flexibleWidth = 3 })
  for width, sizes in pairs({ [50] = { 20, 40 }, [140] = { 60, 50 }, [390] = { 150, 210 } }) do
    row.transform.sizeDelta = { x = width, y = 60 }
    check.near(boxes(row), { { 5, 6, sizes[1], 50 }, { 15 + sizes[1], 6, sizes[2], 50 } })
  end
end)

check.case("children that keep their size are aligned, scaled and reversed", function()
  local row = ui.add(ui.node(ui.screen(), "Row", { 0, 0, 200, 100 }), Engine.HorizontalLayoutGroup,
    { childForceExpandWidth = false, childAlignment = Engine.TextAnchor.LowerRight })
  local first = ui.node(row, "A", { 0, 0, 30, 20 })
  ui.node(row, "B", { 0, 0, 50, 40 })
  check.near(boxes(row), { { 120, 0, 30, 20 }, { 150, 0, 50, 40 } })
  row.childAlignment = Engine.TextAnchor.MiddleCenter
  row.reverseArrangement = true
  check.near(boxes(row), { { 110, 40, 30, 20 }, { 60, 30, 50, 40 } })
  first.localScale = { x = 2, y = 1, z = 1 }
  row.childScaleWidth = true
  check.near(boxes(row), { { 95, 40, 30, 20 }, { 45, 30, 50, 40 } })
end)

check.case("a fitted column follows every change of its children, and only those", function()
  local group = column(ui.screen(), { 0, 0, 100, 0 })
  local a, b = ui.node(group, "A", { 0, 0, 10, 30 }), ui.node(group, "B", { 0, 0, 10, 50 })
  for _, change in ipairs({
    { 80, function() end },
    { 90, function() a.sizeDelta = { x = 10, y = 40 } end },
    { 50, function() a.gameObject:SetActive(false) end },
    { 90, function() a.gameObject:SetActive(true) end },
    { 40, function() ui.add(b, Engine.LayoutElement, { ignoreLayout = true }) end },
    { 0, function() Engine.Object.Destroy(a.gameObject) end },
  }) do
    change[2]()
    Host.Frames(1)
    check.near(group.transform.rect.height, change[1])
    local rebuilds = Engine.LayoutRebuilder.rebuildCount
    Host.Frames(2)
    check.equal(Engine.LayoutRebuilder.rebuildCount, rebuilds)
  end
end)

check.case("nested fitters and wrapped text settle in one rebuild", function()
  local outer = column(ui.screen(), { 0, 0, 200, 0 })
  local inner = column(outer, { 0, 0, 100, 0 })
  inner.childControlWidth, inner.childControlHeight = true, true
  local text = ui.add(ui.node(inner, "Text"), Engine.Text, { text = ("word "):rep(20), fontSize = 20 })
  Engine.LayoutRebuilder.ForceRebuildLayoutImmediate(outer.transform)
  check.near(text.transform.rect.width, 100)
  assert(text.preferredHeight > 200)
  check.near(outer.transform.rect.height, text.preferredHeight)
end)

check.case("a group and a fitter that contradict each other come to rest", function()
  local group = column(ui.screen(), { 0, 0, 200, 0 })
  group.childControlWidth, group.childForceExpandWidth = true, true
  local child = ui.add(ui.node(group, "Child"), Engine.LayoutElement, { preferredWidth = 50 })
  ui.add(child, Engine.ContentSizeFitter, { horizontalFit = Fit.PreferredSize })
  Host.Frames(1)
  local rebuilds = Engine.LayoutRebuilder.rebuildCount
  Host.Frames(2)
  check.equal(Engine.LayoutRebuilder.rebuildCount, rebuilds)
end)

check.case("a grid fills its lines from the start corner", function()
  for _, case in ipairs({
    { {}, last = { 50, 150 }, wants = { 140, 50 } },
    { { startCorner = Grid.Corner.LowerRight }, last = { 50, 180 }, wants = { 140, 50 } },
    { { startAxis = Grid.Axis.Vertical }, last = { 0, 60 }, wants = { 140, 50 } },
    { { constraint = Grid.Constraint.FixedColumnCount }, last = { 0, 120 }, wants = { 90, 80 } },
    { { constraint = Grid.Constraint.FixedRowCount, constraintCount = 1 }, last = { 200, 180 }, wants = { 240, 20 } },
    { { childAlignment = Engine.TextAnchor.LowerRight }, last = { 70, 0 }, wants = { 140, 50 } },
  }) do
    local grid = ui.add(ui.node(ui.screen(), "Grid", { 0, 0, 160, 200 }), Grid,
      { cellSize = { x = 40, y = 20 }, spacing = { x = 10, y = 10 } })
    ui.set(grid, case[1])
    for index = 1, 5 do
      ui.node(grid, "Cell" .. index)
    end
    check.near(boxes(grid)[5], { case.last[1], case.last[2], 40, 20 })
    check.near({ Engine.LayoutUtility.GetPreferredWidth(grid.transform),
      Engine.LayoutUtility.GetPreferredHeight(grid.transform) }, case.wants)
  end
end)
