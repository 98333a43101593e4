local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local bundles = Gannet.XAssetBundleManager

-- "First" has five columns; from row 0 upwards, with "#" for land and "F" for a fort:
--   .#..F   .#...   .....
local bundle = bundles.GetAssetBundle(bundles.Load("sea.ab"))
local map = Engine.Object.Instantiate(bundle:LoadAsset("Chart")):GetComponent(TMAP.Map)

local eye = Engine.GameObject.New():AddComponent(Engine.Camera)
eye.orthographic, eye.backgroundColor = true, Engine.Color.black
eye.transform.position = { x = 2, y = 1, z = -10 }

local function onScreen(row, col)
  local point = eye:WorldToScreenPoint(map:GetWorldPosition(row, col))
  return point.x, point.y
end

local function colourAt(row, col, colour)
  local x, y = onScreen(row, col)
  check.pixel(x, y, colour)
end

local function cells(path)
  local names = {}
  for i, id in ipairs(path) do names[i] = ("%d,%d"):format(id // 10000 % 10000, id % 10000) end
  return table.concat(names, " ")
end

check.case("a failed load answers false and keeps the map", function()
  check.equal({ map:GetLands(1), map:ShowObjectTile(1, 0, 0), map:FindPath(0, 0, 0, 1, 0) }, { nil, false })
  assert(map:InitFromAB(bundle, "First"))
  assert(not map:InitFromAB(bundle, "Cut") and not map:InitFromTextAsset(nil))
  check.logged("Exception", 1)
  check.equal({ map.id, map:GetLands(2) }, { 7, { 100000004 } })
  local answer
  map:QueryTile(0, 4, function(...) answer = { ... } end)
  check.equal(answer, { true, 1, 100000004, 100000004, 2, 1, 1, 0, 4 })
end)

check.case("a path goes round land and others' roads, the destination first", function()
  check.equal(cells(map:FindPath(0, 0, 0, 2, 0)), "0,2 1,2 2,2 2,1 1,0 0,0")
  map:SetTileOccupy(300020001, 1 << 40)
  check.equal(map:FindPath(0, 0, 0, 2, 5), nil)
  check.equal(#map:FindPath(0, 0, 0, 2, 1 << 40), 6)
end)

check.case("marks are drawn, and a new path under the same key clears the old", function()
  map:AddMarkTile(1, TMAP.MarkTile.New(bundle:LoadAsset("hexagon", Engine.Sprite), Engine.Color.green))
  map:MarkPath("way", 1, 0, 0, 0, 2, 0)
  Host.Frames(1)
  colourAt(2, 1, "#00ff00")
  colourAt(2, 4, "#2f7fb5")
  map:MarkPath("way", 1, 2, 3, 2, 4, 0)
  Host.Frames(1)
  colourAt(2, 1, "#2f7fb5")
  colourAt(2, 4, "#00ff00")
end)

check.case("after another load the view shows the new map's objects at its next move", function()
  map:AddObjectTemplate(bundle, 1, 1, "Fort")
  map:SetLayer("Default", 0, 0)
  check.equal({ map:OnViewChanged(0, 0) }, { 0, 0 })
  assert(map:InitFromAB(bundle, "Second"))
  Host.Frames(1)
  colourAt(0, 4, "#ff0000")
  map:OnViewChanged(1, 0)
  Host.Frames(1)
  colourAt(0, 4, "#2f7fb5")
  colourAt(0, 0, "#ff0000")
end)

-- "Second" with other words: "F" for a fort of level 1, "T" for one of level 2, "B" for one of
-- level 3, "-" for a word below 0 that has a fort's bits.
local function chart(rows)
  local words = { ("<i4i4"):pack(3, 5) }
  for _, row in ipairs(rows) do
    for cell in row:gmatch(".") do
      local word = ({ F = 0x1104100, T = 0x1104200, B = 0x1104300, ["-"] = 0x81104100 - (1 << 32) })[cell] or 0x1080000
      words[#words + 1] = ("<i4"):pack(word)
    end
  end
  local second = bundle:LoadAsset("Second", Engine.TextAsset).bytes
  return Engine.TextAsset.New(second:sub(1, 51) .. table.concat(words) .. second:sub(120))
end

local function viewAt(row, col)
  local at = map:GetWorldPosition(row, col)
  return map:OnViewChanged(at.x, at.y)
end

check.case("the view skips empty words, and replaces an object whose level changed", function()
  map:AddObjectTemplate(bundle, 1, 2, "Tower")
  assert(map:InitFromTextAsset(chart({ "..F-.", ".....", "....." })))
  check.equal({ viewAt(2, 0) }, { 2, 0 })
  Host.Frames(1)
  colourAt(0, 2, "#ff0000")
  colourAt(0, 3, "#2f7fb5")
  assert(map:InitFromTextAsset(chart({ "..T-F", ".....", "....." })))
  viewAt(2, 1)
  Host.Frames(1)
  colourAt(0, 2, "#0000ff")
  colourAt(0, 3, "#2f7fb5")
  colourAt(0, 4, "#ff0000")
end)

check.case("the square grid refills one list", function()
  local grid = AStarObject.New(3, 4, 0)
  local path = grid:FindPath(0, 0, 0, 2)
  check.equal(#path, 0)
  for col = 0, 3 do grid:Set(0, col, 0) end
  grid:FindPath(0, 0, 0, 2)
  check.equal({ table.unpack(path) }, { 2, 1, 0 })
end)

check.case("a copy's hook that moves the view meanwhile is not heard", function()
  map:SetViewBoundSize(2, 2)
  map:AddObjectTemplate(bundle, 1, 3, "Beacon")
  assert(map:InitFromTextAsset(chart({ "B...B", ".....", "....." })))
  local moves = 0
  -- A beacon's label asks for its text as the copy is made.
  MultilingualMgr.Instance:SetLuaTable({ nativeGetString = function()
    moves = moves + 1
    if moves == 1 then viewAt(0, 4) end
    return "beacon"
  end })
  viewAt(0, 0)
  Host.Frames(1)
  check.equal(moves > 0, true)
  colourAt(0, 0, "#00ff00")
  colourAt(0, 4, "#2f7fb5")
  viewAt(0, 4)
  Host.Frames(1)
  colourAt(0, 0, "#2f7fb5")
  colourAt(0, 4, "#00ff00")
end)
