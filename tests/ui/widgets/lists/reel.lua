-- Builds a panel with one recycling list at (100, 300), whose cells are 100 by 100.
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")

local reel = { ui = ui }

local function vec(x, y) return { x = x, y = y } end

local function addContent(node, options)
  local content = ui.node(node, "Content", { 0, 0, options.width, options.height })
  local corner = options.horizontal and vec(0, 0.5) or vec(0, options.bottom and 0 or 1)
  ui.set(content, { anchorMin = corner, anchorMax = corner, pivot = corner })
  content.anchoredPosition = vec(0, 0)
  if options.grid then
    ui.add(content, Engine.GridLayoutGroup)
  else
    local group = options.horizontal and Engine.HorizontalLayoutGroup or Engine.VerticalLayoutGroup
    ui.add(content, group, { childForceExpandWidth = false, childForceExpandHeight = false })
  end
  ui.add(content, Engine.ContentSizeFitter,
    { [options.horizontal and "horizontalFit" or "verticalFit"] = 2 })
  return content
end

local function addPool(node, options)
  local pool, size = ui.node(node, "Pool"), options.cellSize or 100
  for _ = 1, options.cells or 12 do
    local cell = ui.node(pool, "Cell", { 0, 0, size, size })
    cell.pivot = vec(0.5, 0.5)
    ui.add(cell, Engine.LayoutElement, { preferredWidth = size, preferredHeight = size })
    -- A record of a button in the cell, ahead of the list's own.
    if options.buttonCells then ui.add(cell, ButtonCell, { dataIndex = 99 }) end
  end
  return pool
end

-- The panel's table keeps what the list reports: `filled` (by cell), `centred` and `pulls`. Its
-- `call` runs an operation of the facade.
function reel.new(options, fields)
  options.width, options.height = options.width or 400, options.height or 500
  local root = ui.node(ui.screen(), "Panel")
  local node = ui.image(root, "List", { 100, 300, options.width, options.height }).transform
  node.pivot, node.anchoredPosition = vec(0.5, 0.5), vec(100 + options.width / 2, 300 + options.height / 2)
  node.gameObject:SetActive(false)
  local class = options.class or options.horizontal and ReelHorizontalScrollRect or ReelVerticalScrollRect
  local list = ui.add(node, class, {
    content = addContent(node, options), poolNode = addPool(node, options),
    horizontal = options.horizontal == true, vertical = not options.horizontal, initOnStart = false,
  })
  ui.set(list, fields):InitPool()
  node.gameObject:SetActive(true)

  local panel = { list = list, filled = {}, centred = {}, pulls = 0, events = 0 }
  function panel:OnScrollCellIndexChange_List(cell, index, p)
    if p == 1 then
      if self.onCentre then self.onCentre(index) end
      return table.insert(self.centred, index)
    end
    self.filled[cell], self.events = index, self.events + 1
    if self.onFill then self.onFill(index) end
  end
  function panel:OnCenterChildFocus_List(cell, index) self.focus = { cell, index } end
  function panel:OnLoopEndDrag_List() self.pulls = self.pulls + 1 end
  function panel.call(name, ...) return Gannet.FastUI.XUIReelScrollRect[name](panel.UI_ID, 0, ...) end

  -- The data indices, from 1, that the script has filled the shown cells with.
  function panel.shown()
    local indices = {}
    for place = 0, list.content.childCount - 1 do
      local cell = list.content:GetChild(place)
      assert(cell.gameObject.activeSelf, "a shown cell is hidden")
      indices[place + 1] = panel.filled[cell:GetComponent(ReelScrollCell).transIndex]
      assert(indices[place + 1] == list.itemTypeStart + place + 1, "the cells are out of order")
    end
    assert(#indices == list.itemTypeEnd - list.itemTypeStart, "the run does not match the cells")
    return indices
  end

  function panel.cell(index) return list.mCellPool[panel.call("GetTransIndex", index)].transform end

  ui.add(root, Gannet.XUI, { loopScrollViews = { list } })
  Gannet.XUI.Link(root.gameObject, panel, false)
  Host.Frames(1)
  return panel, list
end

return reel
