local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")

local function at(x, y, z) return { x = x, y = y, z = z or 0 } end
local function rgba(r, g, b, a) return { r = r, g = g, b = b, a = a or 1 } end

local models = dofile(os.getenv("GANNET_TESTS") .. "/support/models.lua")
  .written("platform/render/make_model_data.py", "data.ab")

local function mesh(model, path)
  return assert(model.transform:Find(path), path):GetComponent(Engine.MeshFilter).sharedMesh
end

-- Where a node stands, and how it is turned, at a time of the model's clip.
local function sampled(model, path, time)
  local player = model:GetComponent(Engine.Animation)
  local state = player:GetState("play")
  state.enabled, state.weight, state.time = true, 1, time
  player:Sample()
  local node = model.transform:Find(path)
  return { position = node.localPosition, rotation = node.localRotation }
end

-- The triangle in Gannet's axes.
local TRIANGLE = { at(0, 0), at(-1, 0), at(0, 2) }

check.case("a buffer may be embedded, in a file beside the model, or the binary chunk", function()
  for _, name in ipairs({ "Embedded", "Beside", "Binary", "Other" }) do
    check.near(mesh(models:spawn(name), "Shape").vertices, TRIANGLE, 1e-6, name)
  end
  check.equal(models.bundle:LoadAsset("Lost"), nil)
  check.logged('there is no file "lost.bin" in the same bundle', 1)
end)

check.case("a sparse accessor replaces elements of its view or of zeros", function()
  local model = models:spawn("Sparse")
  check.near(mesh(model, "OnBase").vertices, { at(0, 0), at(-1, 0), at(0, 3) }, 1e-6)
  check.near(mesh(model, "OnZeros").vertices, { at(0, 0), at(-1, 0), at(0, 1) }, 1e-6)
  check.near(sampled(model, "Moved", 0.5).position, at(-2.5, 0), 1e-6)
  for name, message in pairs({
    Beyond = "replaces element 3 of 3", TooMany = "4 is not between 0 and 3", Negative = "-1 is not",
    NoView = "99", Far = "beyond its buffer view", Before = "damaged", Floats = "damaged",
  }) do
    check.equal(models.bundle:LoadAsset(name), nil)
    check.logged(message, 1)
  end
end)

check.case("normalised integers are fractions of their range in every attribute and key", function()
  local model = models:spawn("Normalised")
  for _, name in ipairs({ "Bytes", "Shorts" }) do
    check.near(mesh(model, name).uv, { { x = 0, y = 1 }, { x = 1, y = 0.8 }, { x = 0, y = 0 } }, 1e-4, name)
  end
  check.near(mesh(model, "Bytes").colors, { rgba(1, 0, 0, 0.2), rgba(0, 1, 0), rgba(0, 1, 0) }, 0.01)
  check.near(mesh(model, "Shorts").colors, { rgba(1, 0, 0), rgba(0, 1, 0), rgba(0, 0, 1) }, 0.01)
  local half = math.sqrt(0.5)
  check.near(sampled(model, "Turned", 0).rotation, { x = 0, y = 0, z = -half, w = half }, 1e-4)
  check.near(sampled(model, "Tilted", 0).rotation, { x = 1, y = 0, z = 0, w = 0 }, 1e-4)

  local skinned = models:spawn("Skinned")
  skinned.transform:Find("Root/Top").localPosition = at(0, 2)
  Host.Frames(1)
  check.near(skinned:GetComponentInChildren(Engine.SkinnedMeshRenderer).bounds.size, at(1, 2), 1e-4)
end)

check.case("morph targets are drawn at the default weights of the mesh or of the node", function()
  local model = models:spawn("Morphed")
  check.logged("Morphed.gltf: a morph target of an attribute other than position and normal", 1)
  local default, own = mesh(model, "Default"), mesh(model, "Own")
  check.near(default.vertices, { at(0, 0), at(-2, 0), at(0, 3) }, 1e-6)
  check.near(own.vertices, { at(0, 0), at(-1, 0), at(0, 4) }, 1e-6)
  local half = math.sqrt(0.5)
  check.near(default.normals, { at(0, 0, 1), at(0, 0, 1), at(-half, 0, half) }, 1e-5)
  check.near(own.normals[3], at(-1, 0, 0), 1e-5)
end)

check.case("cameras and lights of a file leave their nodes empty and are named once", function()
  local model = models:spawn("Lit")
  check.logged("Lit.gltf: a camera (its node stays empty) is not read", 1)
  check.logged("Lit.gltf: a light of KHR_lights_punctual (its node stays empty) is not read", 1)
  for _, path in ipairs({ "Camera", "Light0", "Light1" }) do
    assert(model.transform:Find(path), path)
  end
  check.equal({ model:GetComponentInChildren(Engine.Camera), model:GetComponentInChildren(Engine.Light) }, {})
end)
