local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local stage = dofile(os.getenv("GANNET_TESTS") .. "/platform/render/stage.lua")
local at = stage.at

check.case("the layer comes before the order, and the order before the distance", function()
  stage.reset()
  stage.sprite(at(100, 100, 0), stage.RED)
  local green = stage.sprite(at(100, 100, 10), stage.GREEN)
  local blue = stage.sprite(at(100, 100, 20), stage.BLUE, -5)
  Host.Frames(1)
  check.pixel(100, 100, "#ff0000")
  green.sortingOrder = 1
  Host.Frames(1)
  check.pixel(100, 100, "#00ff00")
  blue.sortingLayerName = "Pop"
  Host.Frames(1)
  check.pixel(100, 100, "#0000ff")
end)

check.case("a group sorts as one, also inside another", function()
  stage.reset()
  local outer = stage.add(Engine.SortingGroup, nil, { sortingOrder = 1 })
  local inner = stage.add(Engine.SortingGroup, nil, { sortingOrder = 7 }, outer)
  stage.sprite(at(100, 100), stage.RED, 100, inner)
  stage.sprite(at(150, 100), stage.BLUE, 8, outer)
  stage.sprite(at(100, 150), stage.GREEN, 2)
  Host.Frames(1)
  check.pixel(125, 75, "#0000ff")
  check.pixel(125, 125, "#00ff00")
  Engine.Object.DestroyImmediate(outer)
  Host.Frames(1)
  check.pixel(125, 125, "#0000ff")
  check.pixel(75, 125, "#ff0000")
end)

check.case("a mask reveals or hides, and keeps to its group", function()
  stage.reset()
  local interaction = Engine.SpriteMaskInteraction
  local group = stage.add(Engine.SortingGroup)
  stage.add(Engine.SpriteMask, at(150, 100), { sprite = stage.square }, group)
  stage.sprite(at(100, 100), stage.RED, 0, group).maskInteraction = interaction.VisibleInsideMask
  stage.sprite(at(200, 100), stage.GREEN, 0, group).maskInteraction = interaction.VisibleOutsideMask
  stage.sprite(at(150, 100), stage.BLUE, 1).maskInteraction = interaction.VisibleInsideMask
  Host.Frames(1)
  check.pixel(75, 100, "#000000")
  check.pixel(125, 100, "#ff0000")
  check.pixel(175, 100, "#000000")
  check.pixel(225, 100, "#00ff00")
end)

check.case("sprites of one texture share a call, and what is out of view costs none", function()
  stage.reset()
  for i = 1, 10 do
    stage.sprite(at(100, 110 * i), i % 2 == 0 and stage.RED or stage.GREEN)
    stage.quad(at(-500, 110 * i))
  end
  check.equal(Engine.Graphics.CountDrawCalls(), 1)
  Host.Frames(1)
  check.pixel(100, 110, "#00ff00")
  check.pixel(100, 1100, "#ff0000")
end)

check.case("a clip rectangle in the world cuts an effect", function()
  stage.reset()
  local material = stage.sprite(at(100, 100), stage.RED).material
  material:SetFloat("_UseClipRect", 1)
  material:SetVector("_ClipRect", { x = 0, y = 0, z = 100, w = 500 })
  Host.Frames(1)
  check.pixel(98, 100, "#ff0000")
  check.pixel(102, 100, "#000000")
end)
