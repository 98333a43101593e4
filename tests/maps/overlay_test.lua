local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")

local node = ui.node(ui.screen(), "Overlay", { 0, 0, 720, 1280 })
node.pivot, node.anchoredPosition = { x = 0.5, y = 0.5 }, { x = 360, y = 640 }
local overlay = ui.add(node, UIHexManager)

local function row(y, from, to)
  local cells = {}
  for x = from, to do cells[#cells + 1] = { x = x, y = y } end
  return cells
end

check.case("a hexagon is drawn a little smaller than its cell", function()
  local hexagon = overlay:CreateHex(0, 0)
  check.equal({ #hexagon.position, #hexagon.triangles }, { 7, 18 })
  check.near(hexagon.position[2], { x = 0.8227, y = -0.475 })
end)

check.case("a line is found along the border, end first, or empties the list", function()
  local line = {}
  assert(UIHexManager.FindLine(overlay.world, { x = 0, y = 0 }, { x = 2, y = 0 }, row(0, 0, 2), line))
  check.near(line, { { x = 2 }, { x = 1 }, { x = 0 } })
  assert(not UIHexManager.FindLine(overlay.world, { x = 0, y = 0 }, { x = 5, y = 0 }, { { x = 0, y = 0 }, { x = 5, y = 0 } }, line))
  check.equal(line, {})
end)

check.case("cells outside the table are skipped, and neighbouring outlines join", function()
  overlay.size = { x = 40, y = 40 }
  overlay.areaData = {
    { id = 1, line = 1, state = 1, hexList = row(0, -2, 0) },
    { id = 2, line = 2, state = 2, hexList = row(0, 1, 2) },
    { id = 3, state = 1, hexList = { { x = 0, y = -41 }, { x = 25, y = 0 }, { x = 0, y = 40 } } },
  }
  overlay.linesData = { { id = 1, linePoints = row(0, -2, 0) }, { id = 2, linePoints = row(0, 1, 2) } }
  overlay:InitData()
  check.logged("[error]", 3)
  check.near(overlay:CombineAreaLine({ 2, 1 }), row(0, -2, 2))
end)

check.case("the fog clears over a known area, where its outline shows", function()
  ui.add(ui.node(node, "Paper"), Engine.Image, { color = Engine.Color.blue })
  overlay.fogImage = ui.add(ui.node(node, "Fog"), Engine.RawImage, {
    color = Engine.Color.black,
    material = Engine.Material.New(Engine.Shader.Find("UI/HexFog")),
  })
  overlay:UpdateMaskMaterial()
  overlay:CreateAreaLine(2, Engine.Color.red, 0, 10, 1)
  Host.Frames(1)
  check.pixel(360, 1000, "#000000")
  check.pixel(360 + 100, 635, "#ff0000")
  check.pixel(360 - 69, 640, "#0000ff")
end)

check.case("a line takes its sprite by resource name", function()
  local line = overlay:CreateAreaLine(1, Engine.Color.white, 0, 10, 1)
  line:SetImage("hexagon")
  Host.Until(function() return line.sprite end, 30)
  check.equal(line.sprite.name, "hexagon")
end)

check.case("a finger on an outline is on the UI", function()
  local line = overlay:CreateAreaLine(2, Engine.Color.red, 0, 10, 1)
  ui.down(360, 640)
  check.equal(Engine.EventSystem.current.currentInputModule:ObjectUnderPointer(), line.gameObject)
  check.equal(Gannet.XUITools.AnyTouchOnUI(), true)
  ui.up(360, 640)
end)
