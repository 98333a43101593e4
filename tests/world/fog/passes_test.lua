local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local stage = dofile(os.getenv("GANNET_TESTS") .. "/support/stage.lua")

-- A red wall 10 units away on the left, and a green one 20 units away on the right.
local camera = stage.camera()
stage.spawn("Walls")
local LEFT, RIGHT = 260, 460

local function with(template, name, body)
  check.case(name, function()
    local object = stage.spawn(template)
    Host.Frames(1)
    body()
    Engine.Object.DestroyImmediate(object)
  end)
end

with("Haze", "distance fog thickens with depth, for the cameras that blend its volume", function()
  check.pixel(LEFT, 640, "#ff0000")
  check.pixel(RIGHT, 640, "#008080")
  check.pixel(10, 640, "#0000ff")
  CustomVeskTools.SetCameraVolumeLayer(camera, 0)
  Host.Frames(1)
  check.pixel(RIGHT, 640, "#00ff00")
  CustomVeskTools.SetCameraVolumeLayer(camera, 1)
end)

with("Mist", "height fog lies low", function()
  check.pixel(LEFT, 900, "#ff0000")
  check.pixel(LEFT, 640, "#800080")
  check.pixel(LEFT, 400, "#0000ff")
end)

with("Off", "a volume without a mode draws no fog", function()
  check.pixel(RIGHT, 640, "#00ff00")
end)

with("Heat", "a distortion shows the scene from beside it", function()
  check.pixel(LEFT, 640, "#00ff00")
  check.pixel(LEFT, 800, "#ff0000")
end)

with("Chart", "the fog of war covers what no mask has unlocked", function()
  check.pixel(LEFT, 640, "#0000ff")
end)
