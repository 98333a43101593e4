-- The materials of model files, each rule shown by a square that make_model_materials.py writes.
local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local stage = dofile(os.getenv("GANNET_TESTS") .. "/platform/render/stage.lua")
local at = stage.at

local models = dofile(os.getenv("GANNET_TESTS") .. "/support/models.lua")
  .written("platform/render/make_model_materials.py", "materials.ab").bundle

local QUARTERS = { "#ff0000", "#0000ff", "#00ff00", "#ffffff" } -- top left, top right, bottom left, bottom right

-- A square of the model 100 pixels across, its lower left corner at (x, y), facing the camera
-- unless `away`, and mirrored in X when `mirrored`.
local function square(name, x, y, away, mirrored)
  local model = stage.spawn(models:LoadAsset(name, Engine.GameObject)).transform
  local side = mirrored and -100 or 100
  model.localScale = at(side, 100, 100)
  model.eulerAngles = at(0, away and 0 or 180, 0)
  -- Facing the camera, the file's X runs to the right, unless mirrored or turned away.
  local flipped = (away or false) ~= (mirrored or false)
  model.position = at(flipped and x + 100 or x, y)
  return model
end

-- Checks the colour at the middle of each quarter of the square at (x, y).
local function quarters(x, y, expected)
  check.pixel(x + 25, y + 75, expected[1])
  check.pixel(x + 75, y + 75, expected[2])
  check.pixel(x + 25, y + 25, expected[3])
  check.pixel(x + 75, y + 25, expected[4])
end

local function light(ambient, direct)
  stage.reset()
  Engine.RenderSettings.ambientLight = ambient
  if direct then
    return stage.add(Engine.Light, nil, { color = direct })
  end
end

check.case("linear factors, vertex colours and sRGB textures are drawn as display colours", function()
  light(stage.WHITE)
  local names = { "UnlitFactor", "LitFactor", "VertexColour", "CharacterFactor", "HalfTexture" }
  for i, name in ipairs(names) do
    square(name, 150 * i - 100, 100)
  end
  -- The game's own colours are display colours.
  stage.quad(at(100, 300), { r = 0.2176, g = 0.2176, b = 0.2176, a = 1 })
  Host.Frames(1)
  for i in ipairs(names) do
    check.pixel(150 * i - 50, 150, "#7f7f7f")
  end
  check.pixel(100, 300, "#373737")
end)

check.case("emission glows in the dark and occlusion shades the ambient light", function()
  light(stage.BLACK)
  square("Emissive", 50, 100)
  square("EmissiveTexture", 200, 100)
  square("Occlusion", 350, 100)
  square("EmissiveStrength", 500, 100)
  Host.Frames(1)
  check.pixel(100, 150, "#7f7f7f")
  check.pixel(250, 150, "#7f7f7f")
  check.pixel(400, 150, "#000000")
  check.pixel(550, 150, "#7f7f7f")
  Engine.RenderSettings.ambientLight = stage.WHITE
  Host.Frames(1)
  check.pixel(400, 150, "#bfbfbf")
end)

check.case("each axis of a texture wraps as its sampler says", function()
  light(stage.WHITE)
  -- The texel, 0 or 1, at the middle of each quarter of coordinates from 0 to 2.
  local reads = { Repeat = { 0, 1, 0, 1 }, Clamp = { 0, 1, 1, 1 }, Mirror = { 0, 1, 1, 0 } }
  local axes = { { "Repeat", "Clamp" }, { "Clamp", "Mirror" }, { "Mirror", "Repeat" } }
  for i, pair in ipairs(axes) do
    square("Wrap" .. pair[1] .. pair[2], 150 * i - 100, 100)
  end
  Host.Frames(1)
  for i, pair in ipairs(axes) do
    for column = 1, 4 do
      for row = 1, 4 do
        local texel = 2 * reads[pair[2]][row] + reads[pair[1]][column] + 1
        check.pixel(150 * i - 100 + 25 * column - 13, 100 + 100 - 25 * row + 12, QUARTERS[texel])
      end
    end
  end
end)

check.case("magnification and minification filter as the sampler says", function()
  light(stage.WHITE)
  local linear = square("Linear", 50, 100)
  square("Nearest", 200, 100)
  for i, name in ipairs { "Mipmapped", "Unmipmapped" } do
    local model = square(name, 200 * i + 150, 100)
    model.localScale = at(8, 8, 8)
    model.position = at(200 * i + 150, 100)
  end
  Host.Frames(1)
  -- Red and blue meet half way. Like every texture's, these texels mix as they are stored.
  check.pixel(100, 150, "#800080", 4)
  check.pixel(245, 150, "#ff0000")
  check.pixel(255, 150, "#0000ff")
  local mixed = check.color(354, 104)
  check.equal(mixed.r > 0.3 and mixed.r < 0.8, true, "mipmaps mix the squares")
  local single = check.color(554, 104).r
  check.equal(single == 0 or single == 1, true, "without mipmaps one texel is read")
  -- A filter mode that is set takes the sampler's place.
  linear:GetComponentInChildren(Engine.MeshRenderer).sharedMaterial.mainTexture.filterMode = Engine.FilterMode.Point
  Host.Frames(1)
  check.pixel(95, 150, "#ff0000")
  check.pixel(105, 150, "#0000ff")
end)

check.case("a script's wrap or filter mode takes the sampler's place, even set to what it reads", function()
  light(stage.WHITE)
  local wraps = square("WrapClampRepeat", 50, 100)
  local blends = square("LinearMagnified", 200, 100)
  local function texture(model)
    return model:GetComponentInChildren(Engine.MeshRenderer).sharedMaterial.mainTexture
  end
  check.equal(texture(wraps).wrapMode, Engine.TextureWrapMode.Clamp)
  check.equal(texture(blends).filterMode, Engine.FilterMode.Point)
  Host.Frames(1)
  -- V repeats: the third row from the top reads the top row of the picture. Red and blue mix half
  -- way.
  check.pixel(62, 137, QUARTERS[1])
  check.pixel(250, 150, "#800080", 4)
  texture(wraps).wrapMode = Engine.TextureWrapMode.Clamp
  texture(blends).filterMode = Engine.FilterMode.Point
  Host.Frames(1)
  check.pixel(62, 137, QUARTERS[3])
  check.pixel(245, 150, "#ff0000")
  check.pixel(255, 150, "#0000ff")
end)

check.case("textures read the coordinate set and transform that they name", function()
  light(stage.WHITE)
  square("Shifted", 50, 100)
  square("Turned", 200, 100)
  square("SecondSet", 350, 100)
  square("SecondSetByTransform", 500, 100)
  Host.Frames(1)
  quarters(50, 100, { "#0000ff", "#ff0000", "#ffffff", "#00ff00" })
  -- Turning the coordinates counter-clockwise turns the picture clockwise.
  quarters(200, 100, { "#00ff00", "#ff0000", "#ffffff", "#0000ff" })
  quarters(350, 100, QUARTERS)
  quarters(500, 100, QUARTERS)
end)

check.case("a double-sided square is lit on its back as on its front, mirrored or not", function()
  local sun = light(stage.BLACK, stage.WHITE)
  square("OneSided", 10, 100)
  square("OneSided", 120, 100, true)
  for i, sides in ipairs { { false, false }, { true, false }, { false, true }, { true, true } } do
    square("TwoSided", 120 + 110 * i, 100, sides[1], sides[2])
  end
  local function seen(expected)
    Host.Frames(1)
    check.pixel(170, 150, "#000000")
    for i = 1, 4 do
      check.pixel(170 + 110 * i, 150, expected)
    end
  end
  seen("#ffffff")
  check.pixel(60, 150, "#ffffff")
  -- From behind, the light reaches neither side that the camera sees.
  sun.transform.eulerAngles = at(0, 180, 0)
  seen("#000000")
end)

check.case("a model names once what of its materials is not read, and draws the rest", function()
  light(stage.WHITE)
  square("Unread", 50, 100)
  square("Unread", 200, 100)
  Host.Frames(1)
  check.pixel(100, 150, "#7f7f7f")
  check.pixel(250, 150, "#7f7f7f")
  check.logged("Unread.gltf: normalTexture", 1)
  check.logged("Unread.gltf: metallic-roughness", 1)
  check.logged("Unread.gltf: texture coordinates beyond TEXCOORD_1", 1)
end)
