local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local stage = dofile(os.getenv("GANNET_TESTS") .. "/platform/render/stage.lua")
local at = stage.at

check.case("own materials are copied once, and blocks come before them", function()
  stage.reset()
  local first = stage.quad(at(100, 100), stage.RED)
  local shared = first.sharedMaterial
  stage.mesh("Quad", at(300, 100), shared)
  local own = first.material
  own.color = stage.GREEN
  check.equal(own ~= shared and first.materials[1] == own and first.sharedMaterial == own, true)
  Host.Frames(1)
  check.pixel(100, 100, "#00ff00")
  check.pixel(300, 100, "#ff0000")

  local block = Engine.MaterialPropertyBlock.New()
  block:SetColor("_Color", stage.BLUE)
  first:SetPropertyBlock(block, 0)
  block:SetColor(Engine.Shader.PropertyToID("_Color"), stage.WHITE)
  first:SetPropertyBlock(block)
  Host.Frames(1)
  check.pixel(100, 100, "#0000ff")
  first:SetPropertyBlock(nil, 0)
  Host.Frames(1)
  check.pixel(100, 100, "#ffffff")
end)

check.case("a material file brings its shader, whose keywords, globals and blending work", function()
  stage.reset().backgroundColor = stage.BLUE
  local material = Engine.Resources.Load("Glowing")
  check.equal(material.shader, Engine.Shader.Find("Test/Glow"))
  stage.mesh("Quad", at(100, 100), material)
  Host.Frames(1)
  check.pixel(100, 100, "#800000")
  material:SetInt("_DstBlend", 1)
  Engine.Shader.EnableKeyword("EXTRA")
  Engine.Shader.SetGlobalColor("_Extra", stage.GREEN)
  Host.Frames(1)
  check.pixel(100, 100, "#80ffff")
end)

check.case("a broken or missing shader and a destroyed material draw magenta", function()
  stage.reset()
  stage.mesh("Quad", at(100, 100), Engine.Material.New(Engine.Resources.Load("Broken")))
  stage.mesh("Quad", at(300, 100), stage.material("No such shader"))
  Engine.Object.DestroyImmediate(stage.quad(at(500, 100)).sharedMaterial)
  for _ = 1, 2 do
    Host.Frames(1)
    for x = 100, 500, 200 do
      check.pixel(x, 100, "#ff00ff")
    end
  end
  check.logged('"Test/Broken" does not compile')
end)

check.case("the brightest light and the ambient colour light a surface", function()
  stage.reset()
  Engine.RenderSettings.ambientLight = { r = 0, g = 0, b = 0.5, a = 1 }
  stage.add(Engine.Light, nil, { color = stage.GREEN, intensity = 0.5 })
  stage.add(Engine.Light, nil, { color = stage.RED }).transform.eulerAngles = at(60, 0, 0)
  stage.mesh("Cube", at(100, 100), stage.material("Lit"))
  stage.mesh("Cube", at(300, 100), stage.material("Lit")).transform.localScale = at(-100, 100, 100)
  stage.mesh("Sphere", at(500, 100), stage.material("Lit"))
  Host.Frames(1)
  for x = 100, 500, 200 do
    check.pixel(x, 100, "#800080", 5)
  end
end)

check.case("each fog mode hides its share of a surface 100 units away", function()
  stage.reset()
  stage.quad(at(100, 100), stage.RED)
  local settings = Engine.RenderSettings
  settings.fog, settings.fogColor = true, stage.BLUE
  settings.fogStartDistance, settings.fogEndDistance, settings.fogDensity = 50, 250, 0.005
  for mode, expected in pairs { Linear = "#bf0040", Exponential = "#9b0064", ExponentialSquared = "#c70038" } do
    settings.fogMode = Engine.FogMode[mode]
    Host.Frames(1)
    check.pixel(100, 100, expected)
  end
  settings.fog = false
end)

check.case("pictures and atlases give sprites with their settings", function()
  stage.reset()
  local whole = Engine.Resources.Load("corners", Engine.Sprite)
  check.near(whole.border, { x = 1, y = 0, z = 0, w = 1 })
  local renderer = stage.add(Engine.SpriteRenderer, at(100, 100), { sprite = whole })
  local atlas = Engine.Resources.Load("Tiles", Engine.SpriteAtlas)
  stage.add(Engine.SpriteRenderer, at(300, 100), { sprite = atlas:GetSprite("topRight") })
  Host.Frames(1)
  check.pixel(75, 125, "#ff0000")
  check.pixel(75, 75, "#0000ff")
  check.pixel(325, 125, "#00ff00")
  check.pixel(295, 125, "#000000")
  renderer.flipX = true
  Host.Frames(1)
  check.pixel(75, 125, "#00ff00")
end)

check.case("changed pixels and meshes are drawn, and bad ones are refused", function()
  stage.reset()
  local texture = Engine.Texture2D.New(1, 1)
  local renderer = stage.quad(at(100, 100))
  renderer.sharedMaterial.mainTexture = texture
  local mesh = Engine.Mesh.New()
  renderer:GetComponent(Engine.MeshFilter).sharedMesh = mesh
  mesh.vertices = { at(0, 0), at(0, 1), at(1, 0) }
  mesh.triangles = { 0, 1, 2 }
  for color, expected in pairs { [stage.RED] = "#ff0000", [stage.GREEN] = "#00ff00" } do
    texture:SetPixel(0, 0, color)
    texture:Apply()
    Host.Frames(1)
    check.pixel(110, 110, expected)
  end
  check.raises("IndexOutOfRange", mesh.SetTriangles, mesh, { 0, 1, 3 }, 0)
  check.raises("each side must be", Engine.Texture2D.New, 100000, 1)
  check.equal(texture:LoadImage("\x89PNG\r\n\x1a\n not a picture"), false)
  -- A chunk that claims more than the file has left once made the decoder spin for ever.
  local file <close> = io.open(os.getenv("GANNET_TESTS") .. "/platform/render/content/resources/corners.png", "rb")
  local picture = file:read("a")
  check.equal(texture:LoadImage(picture:sub(1, 33) .. "\0\1\0\0pHYs\0\0\x0b\x13" .. picture:sub(34)), false)
  check.equal({ texture.width, texture:LoadImage(picture), texture.width }, { 1, true, 2 })
  mesh.vertices = { at(0, 0), at(0, 1) }
  Host.Frames(1)
  check.pixel(110, 110, "#000000")
end)
