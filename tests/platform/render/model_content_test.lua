-- Models as exporters write them: big skins, strips and fans, extensions, and damage that must be
-- named. make_model_content.py writes them.
local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local stage = dofile(os.getenv("GANNET_TESTS") .. "/platform/render/stage.lua")
local at = stage.at

local models = dofile(os.getenv("GANNET_TESTS") .. "/support/models.lua")
  .written("platform/render/make_model_content.py", "content.ab").bundle

local SIZE = 15 -- pixels of a model unit

-- The model with its lower left corner at (x, y), facing the camera as the file's +Z does.
local function place(name, x, y)
  local model = stage.spawn(models:LoadAsset(name, Engine.GameObject))
  model.transform.localScale = at(SIZE, SIZE, SIZE)
  model.transform.position = at(x, y)
  return model
end

-- The middle of the grid's square `i`, in rows of `columns`, of a model placed at (x, y).
local function middle(i, columns, x, y)
  return x + SIZE * (i % columns + 0.5), y + SIZE * (i // columns + 0.5)
end

-- Moves the joints off the screen and says, for each square, whether it is still drawn.
local function shown(model, joints, squares, columns, x, y)
  for _, joint in ipairs(joints) do
    model.transform:Find("J" .. joint).localPosition = at(0, 200)
  end
  Host.Frames(1)
  local drawn = {}
  for _, square in ipairs(squares) do
    local px, py = middle(square, columns, x, y)
    drawn[#drawn + 1] = check.color(px, py).r > 0.5
  end
  return drawn
end

check.case("a skin of more joints than one draw holds is drawn in runs, each joint moving its part", function()
  stage.reset()
  local model = place("Joints120", 50, 100)
  local renderer = model:GetComponentInChildren(Engine.SkinnedMeshRenderer)
  check.equal(#renderer.bones, 120)
  local calls = Engine.Graphics.CountDrawCalls()
  check.equal(calls >= 3 and calls <= 4, true, "draws: " .. calls)
  local squares = { 0, 55, 56, 60, 119, 1 }
  check.equal(shown(model, {}, squares, 20, 50, 100), { true, true, true, true, true, true })
  check.equal(shown(model, { 0, 56, 119 }, squares, 20, 50, 100), { false, true, false, true, false, true })
  -- The last square leans half on joint 5 and half on 115: moving one by 20 moves it by 10.
  local px, py = middle(120, 20, 50, 100)
  check.pixel(px, py, "#ffffff")
  model.transform:Find("J115").localPosition = at(0, 20)
  Host.Frames(1)
  check.pixel(px, py, "#000000")
  check.pixel(px, py + 10 * SIZE, "#ffffff")
  -- The bounds follow the bones of every run: square 119 is in row 5, 200 up.
  check.near(renderer.bounds.max.y, 100 + SIZE * (200 + 5 + 0.9), 0.01)
end)

check.case("a skin drawn in runs looks just as one drawn whole", function()
  -- Bent112's odd squares lean on copies of the joints of Bent56, so that it needs three runs.
  local seen = {}
  for _, name in ipairs({ "Bent56", "Bent112" }) do
    stage.reset()
    Engine.RenderSettings.ambientLight = { r = 0.3, g = 0.3, b = 0.3, a = 1 }
    stage.add(Engine.Light, nil, { color = stage.WHITE }).transform.eulerAngles = at(10, 160, 0)
    local model = place(name, 650, 300)
    model.transform.localScale = at(70, 70, 70)
    model.transform.eulerAngles = at(10, 170, 5)
    Host.Frames(1)
    local colors, lit = {}, 0
    for x = 0, 719, 3 do
      for y = 0, 1279, 3 do
        local color = check.color(x, y)
        colors[#colors + 1] = ("%.3f %.3f %.3f"):format(color.r, color.g, color.b)
        lit = lit + (color.r > 0 and 1 or 0)
      end
    end
    check.equal(lit > 5000, true, name .. " is drawn")
    seen[#seen + 1] = table.concat(colors, ",")
  end
  check.equal(Engine.Graphics.CountDrawCalls() > 1, true, "runs")
  check.equal(seen[1] == seen[2], true, "the same pixels")
end)

check.case("joints that no vertex leans on are no bones and cost nothing", function()
  stage.reset()
  local model = place("Unused", 50, 100)
  local renderer = model:GetComponentInChildren(Engine.SkinnedMeshRenderer)
  check.equal(#renderer.bones, 3)
  check.equal(renderer.bones[2], model.transform:Find("J150"))
  check.equal(Engine.Graphics.CountDrawCalls(), 1)
  check.equal(shown(model, { 7, 9 }, { 0, 1, 2 }, 3, 50, 100), { true, true, true })
  check.equal(shown(model, { 150 }, { 0, 1, 2 }, 3, 50, 100), { true, false, true })
end)

check.case("a skin past the limit is drawn, its last joints in their bind pose, and named once", function()
  stage.reset()
  local model = place("Joints1030", 50, 100)
  check.logged("Joints1030.gltf: a skin of more than 1024 joints that vertices lean on", 1)
  check.equal(#model:GetComponentInChildren(Engine.SkinnedMeshRenderer).bones, 1025)
  local squares = { 0, 1023, 1024, 1029 }
  check.equal(shown(model, {}, squares, 40, 50, 100), { true, true, true, true })
  check.equal(shown(model, { 0, 1023, 1024, 1029 }, squares, 40, 50, 100), { false, false, true, true })
end)

check.case("strips and fans are triangles; points and lines are left out and named once", function()
  stage.reset()
  local model = place("Primitives", 0, 0)
  -- One-sided squares, turned to the camera: each triangle is drawn only if it faces the way the
  -- file means.
  for i, name in ipairs({ "Strip", "Fan", "Mixed" }) do
    local node = model.transform:Find(name)
    node.localScale = at(100 / SIZE, 100 / SIZE, 100 / SIZE)
    node.eulerAngles = at(0, 180, 0)
    node.position = at(150 * i + 100, 300)
  end
  Host.Frames(1)
  for i = 1, 3 do
    check.pixel(150 * i + 120, 320, "#ffffff")
    check.pixel(150 * i + 180, 380, "#ffffff")
  end
  check.logged("Primitives.gltf: a primitive of points or lines (it is not drawn) is not read", 1)
  local mixed = model.transform:Find("Mixed")
  check.equal(mixed:GetComponent(Engine.MeshFilter).sharedMesh.subMeshCount, 1)
  check.equal(#mixed:GetComponent(Engine.MeshRenderer).sharedMaterials, 1)
  check.equal(#mixed:GetComponent(Engine.MeshFilter).sharedMesh.triangles, 6)
  check.equal(#model.transform:Find("Points"):GetComponent(Engine.MeshRenderer).sharedMaterials, 0)
  check.equal(models:LoadAsset("UnknownMode"), nil)
  check.logged("a primitive has mode 7", 1)
end)

check.case("extensions not read are named once each, and refuse the file only when required", function()
  assert(models:LoadAsset("Extended"), "Extended")
  for _, named in ipairs({ "EXT_mesh_gpu_instancing (each mesh is drawn once, at its node)",
                           "KHR_materials_clearcoat", "KHR_materials_specular",
                           "the extension VENDOR_made_up is not read" }) do
    check.logged("Extended.gltf: " .. named, 1)
  end
  check.logged("KHR_texture_transform", 0)
  assert(models:LoadAsset("RequiresRead"), "RequiresRead")
  for name, extension in pairs({ RequiresUnread = "VENDOR_made_up", Compressed = "KHR_draco_mesh_compression" }) do
    check.equal(models:LoadAsset(name), nil)
    check.logged("the model requires the extension " .. extension .. ", which is not read", 1)
  end
  check.equal(models:LoadAsset("CompressedUnlisted"), nil)
  check.logged("(it uses KHR_draco_mesh_compression, which is not read)", 1)
end)

check.case("damage names the image or buffer, and weights and strengths must be finite", function()
  for name, message in pairs({
    EmptyImage = 'EmptyImage.gltf": image 0 "textures/empty.png": not a PNG or JPEG image',
    ShortBuffer = 'buffer view 0 reaches beyond buffer 0 "short.bin"',
    HugeNodeWeight = "a morph target weight of 1e+300 is no finite number",
    HugeMeshWeight = "a morph target weight of -1e+300 is no finite number",
    FarMorph = "the morph targets move vertex 0 beyond finite numbers",
    HugeGlow = "an emissiveStrength of 1e+300 is not a finite number of 0 or more",
    NegativeGlow = "an emissiveStrength of -1 is not",
  }) do
    check.equal(models:LoadAsset(name), nil, name)
    check.logged(message, 1)
  end
end)
