-- A sea map from a map file. A tap marks the course to that cell; the chart below shows the known
-- waters, outlined, in the fog.
local windows = require("windows")
local bundles = Gannet.XAssetBundleManager
local XUIText = Gannet.FastUI.XUIText

local ROAD, COURSE = 1, 1
local HALF_WIDTH = 5.2
local EXPLORED, SIGHTED = 1, 2
local SAND, ACCENT = Engine.Color.Parse("#d9c58b"), Engine.Color.Parse("#f2b134")

local screen = {}

local function raiseIslands(map, hexagon)
  local size, sand = map:GetMapSize(), Engine.Tile.New(hexagon, SAND)
  for row = 0, size.y - 1 do
    for col = 0, size.x - 1 do
      map:QueryTile(row, col, function(_, _, _, _, tileType)
        if tileType ~= ROAD then map.m_land:SetTile({ x = col, y = row }, sand) end
      end)
    end
  end
end

-- A block of cells, and the ring along its edge.
local function block(left, bottom, right, top)
  local cells, ring = {}, {}
  for y = bottom, top do
    for x = left, right do cells[#cells + 1] = { x = x, y = y } end
  end
  for x = left, right - 1 do ring[#ring + 1] = { x = x, y = bottom } end
  for y = bottom, top - 1 do ring[#ring + 1] = { x = right, y = y } end
  for x = right, left + 1, -1 do ring[#ring + 1] = { x = x, y = top } end
  for y = top, bottom, -1 do ring[#ring + 1] = { x = left, y = y } end
  return cells, ring
end

local function drawOverlay(overlay)
  local home, homeRing = block(-6, -2, -1, 2)
  local far, farRing = block(1, -1, 5, 2)
  overlay.areaData = {
    { id = 1, line = 1, state = EXPLORED, hexList = home },
    { id = 2, line = 2, state = SIGHTED, hexList = far },
  }
  overlay.linesData = { { id = 1, linePoints = homeRing }, { id = 2, linePoints = farRing } }
  overlay:InitData()
  overlay:UpdateMaskMaterial()
  overlay:SetDissolveValue(0.5)
  return {
    overlay:CreateAreaLine(1, ACCENT, 0, 4, 1),
    overlay:CreateAreaLine(2, Engine.Color.white, 0, 3, 1),
  }
end

function screen:awake()
  self.handle = bundles.Load("map.ab")
  local bundle = bundles.GetAssetBundle(self.handle)
  local hexagon = bundle:LoadAsset("hexagon", Engine.Sprite)
  self.chart = Engine.Object.Instantiate(bundle:LoadAsset("SeaChart"))
  local map = self.chart:GetComponent(TMAP.Map)
  map:InitFromAB(bundle, "Sea")
  map:AddMarkTile(COURSE, TMAP.MarkTile.New(hexagon, ACCENT))
  map:AddObjectTemplate(bundle, 1, 1, "Fort")
  map:SetLayer("Default", 0, 0)
  map:SetViewBoundSize(30, 30)
  map:OnViewChanged(4, 4)
  raiseIslands(map, hexagon)
  -- The whole width of the map is in view, however narrow the screen.
  local eye = self.chart:GetComponentInChildren(Engine.Camera)
  eye.orthographicSize = math.max(eye.orthographicSize, HALF_WIDTH / eye.aspect)

  self.lines = drawOverlay(self.Behaviour:GetComponent("Overlay", "UIHexManager"))
  Gannet.XUITools.FormatSetTrigger(self.UI_ID, self.Behaviour:GetObject("Sea"), "click")
end

function screen:OnClick_Sea(_, position)
  local map = self.chart:GetComponent(TMAP.Map)
  local point = self.chart:GetComponentInChildren(Engine.Camera):ScreenToWorldPoint(position)
  local row, col = map:GetCellCoord(point.x, point.y, 0)
  self.course = map:MarkPath("course", COURSE, 0, 0, row, col, 0)
  XUIText.SetText(self.UI_ID, 0, self.course and ("%d days' sail"):format(#self.course - 1) or "No way there")
end

function screen.open()
  windows.open("MapWindow", screen)
end

function screen.close()
  for _, line in ipairs(screen.lines) do Engine.Object.Destroy(line.gameObject) end
  Engine.Object.Destroy(screen.chart)
  bundles.Unload(screen.handle)
  windows.close("MapWindow")
end

return screen
