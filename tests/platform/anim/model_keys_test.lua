local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local stage = dofile(os.getenv("GANNET_TESTS") .. "/support/stage.lua")
local vec = stage.vec

local models = dofile(os.getenv("GANNET_TESTS") .. "/support/models.lua")
  .written("platform/anim/make_models.py", "models.ab")

-- Where the nodes of Keys stand at a time of its clip, played by the state of that name.
local function pose(model, time, name)
  local player = model:GetComponent(Engine.Animation)
  local state = player:GetState(name or "play")
  state.enabled, state.weight, state.time = true, 1, time
  player:Sample()
  state.enabled = false
  return {
    slide = stage.child(model, "Slide").localPosition,
    turn = stage.child(model, "Turn").localEulerAngles.z,
    step = stage.child(model, "Step").localPosition.x,
    line = stage.child(model, "Line").localPosition.y,
  }
end

check.case("spline keys follow the cubic through their tangents, and other keys are as they were", function()
  local model = models:spawn("Keys")
  check.logged("Keys.gltf: the animation of morph target weights (the default weights hold) is not read", 1)
  check.logged('Keys.gltf: the animation of "pointer" is not read', 1)
  -- X is mirrored; the tangents, in value per second, are scaled by the two seconds between keys,
  -- and the rotation's cubic is made whole again.
  for _, row in ipairs({
    { 0, { slide = vec(0), turn = 0, step = -1, line = 0 } },
    { 0.5, { slide = vec(-1.5625, 0.3125), turn = 330.02, step = -1, line = 2 } },
    { 1, { slide = vec(-3, 1), turn = 270, step = -2, line = 4 } },
    { 3, { slide = vec(-4, 2), turn = 270, step = -2, line = 4 } },
  }) do
    check.near(pose(model, row[1]), row[2], 0.01, row[1])
  end
  local rotation = stage.child(model, "Turn").localRotation
  check.near(rotation.x ^ 2 + rotation.y ^ 2 + rotation.z ^ 2 + rotation.w ^ 2, 1, 1e-5)
end)

check.case("a spline without its tangents is refused", function()
  check.equal(models.bundle:LoadAsset("Short"), nil)
  check.logged("has 2 keys but 4 values", 1)
end)
