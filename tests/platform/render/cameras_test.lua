local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local stage = dofile(os.getenv("GANNET_TESTS") .. "/platform/render/stage.lua")
local at = stage.at

check.case("a perspective camera draws a point where its conversions say", function()
  local camera = stage.reset()
  camera.orthographic = false
  camera.transform.eulerAngles = at(20, 30, 10)
  local world = camera:ScreenToWorldPoint(at(200, 900, 600))
  check.near(camera:WorldToScreenPoint(world), at(200, 900, 600), 0.05)
  local ray = camera:ScreenPointToRay(at(200, 900))
  check.near(camera:WorldToScreenPoint(ray.origin + ray.direction * 300), { x = 200, y = 900 }, 0.1)

  stage.mesh("Sphere", world, stage.material("Unlit/Texture", stage.RED)).transform.localScale = at(10, 10, 10)
  Host.Frames(1)
  check.pixel(200, 900, "#ff0000")
  check.pixel(220, 900, "#000000")
end)

check.case("a negative near plane sees behind the camera, and the mask hides layers", function()
  local camera = stage.reset()
  stage.quad(at(100, 100, -105), stage.RED)
  stage.quad(at(300, 100), stage.GREEN).gameObject.layer = 5
  Host.Frames(1)
  check.pixel(100, 100, "#000000")
  check.pixel(300, 100, "#00ff00")
  camera.nearClipPlane = -10
  camera.cullingMask = 1
  Host.Frames(1)
  check.pixel(100, 100, "#ff0000")
  check.pixel(300, 100, "#000000")
end)

check.case("cameras draw by depth into their rectangles", function()
  stage.reset().depth = 1
  stage.camera { depth = 0, backgroundColor = stage.RED }
  stage.camera { depth = 2, backgroundColor = stage.BLUE, rect = { x = 0.5, y = 0, width = 0.5, height = 0.25 } }
  stage.camera { depth = 3, clearFlags = Engine.CameraClearFlags.Nothing, rect = { x = 0.25, y = 0, width = 1, height = 1 } }
  Host.Frames(1)
  check.pixel(360, 319, "#0000ff")
  check.pixel(359, 319, "#000000")
  check.pixel(360, 320, "#000000")
end)

check.case("an overlay camera draws only in a stack, with or without the base's depth", function()
  local base = stage.reset()
  base.cullingMask = 1
  local overlay = stage.camera { renderType = Engine.CameraRenderType.Overlay, cullingMask = 1 << 5 }
  stage.quad(at(100, 100, 0), stage.RED)
  stage.quad(at(100, 100, 50), stage.GREEN).gameObject.layer = 5
  Host.Frames(1)
  check.pixel(100, 100, "#ff0000")
  base.cameraStack[1] = overlay
  Host.Frames(1)
  check.pixel(100, 100, "#00ff00")
  overlay.clearDepth = false
  Host.Frames(1)
  check.pixel(100, 100, "#ff0000")
end)

check.case("each camera starts with clear depth and stencil", function()
  stage.reset().cullingMask = 1
  stage.camera { depth = 1, clearFlags = Engine.CameraClearFlags.Depth, cullingMask = 1 << 5 }
  Engine.Resources.Load("Stamp", Engine.Shader)
  stage.mesh("Quad", at(100, 100), stage.material("Test/Stamp", stage.RED))
  stage.mesh("Quad", at(100, 100), stage.material("Test/Stamp", stage.GREEN)).gameObject.layer = 5
  Host.Frames(1)
  check.pixel(100, 100, "#00ff00")
  stage.mesh("Cube", at(300, 100, 0), stage.material("Unlit/Texture", stage.RED))
  stage.mesh("Cube", at(300, 100, 200), stage.material("Unlit/Texture", stage.GREEN)).gameObject.layer = 5
  Host.Frames(1)
  check.pixel(100, 100, "#00ff00")
  check.pixel(300, 100, "#00ff00")
end)

check.case("a target texture borrows depth, and is drawn before the screen or on demand", function()
  stage.reset().cullingMask = 1
  local target = Engine.RenderTexture.GetTemporary(72, 128)
  local studio = stage.camera { targetTexture = target, cullingMask = 1 << 5, depth = 9 }
  local near = stage.quad(at(360, 640, 0), stage.GREEN)
  local far = stage.quad(at(360, 640, 9), stage.RED)
  far.sharedMaterial.renderQueue = 2100
  near.gameObject.layer, far.gameObject.layer = 5, 5
  stage.quad(at(100, 100)).sharedMaterial.mainTexture = target
  Host.Frames(1)
  check.pixel(100, 100, "#00ff00")

  studio.enabled, near.enabled = false, false
  Host.Frames(1)
  check.pixel(100, 100, "#00ff00")
  studio:Render()
  Host.Frames(1)
  check.pixel(100, 100, "#ff0000")
end)

check.case("the finished-image hook decides what is shown, and may do anything", function()
  local camera = stage.reset()
  stage.quad(at(100, 100))
  local tint = stage.material("Sprites/Default", stage.BLUE)
  camera.onRenderImage = function(source, destination)
    Engine.Graphics.Blit(source, destination, tint)
  end
  Host.Frames(1)
  check.pixel(100, 100, "#0000ff")

  camera.onRenderImage = function(source, destination)
    check.raises("while a camera is being drawn", camera.Render, camera)
    Engine.Object.DestroyImmediate(source)
    Engine.Object.DestroyImmediate(destination)
    Engine.Object.DestroyImmediate(camera.gameObject)
  end
  Host.Frames(2)
  check.logged("NullReference")
  check.pixel(100, 100, "#000000")
end)

check.case("each camera draws once a frame, whatever reads a picture between frames", function()
  local camera = stage.reset()
  stage.quad(at(100, 100))
  local target = Engine.RenderTexture.New(72, 128)
  local studio = stage.camera { targetTexture = target, depth = 9 }
  local copy = Engine.RenderTexture.New(72, 128)
  local probe = Engine.Texture2D.New(1, 1)
  -- The screen's listener keeps state: its tint turns at each call, so a frame drawn twice shows.
  local tints = { stage.material("Sprites/Default", stage.RED), stage.material("Sprites/Default", stage.GREEN) }
  local calls, turns = { screen = 0, studio = 0 }, 0
  camera.onRenderImage = function(source, destination)
    calls.screen, turns = calls.screen + 1, turns + 1
    Engine.Graphics.Blit(source, destination, tints[turns % 2 + 1])
  end
  studio.onRenderImage = function(source, destination)
    calls.studio = calls.studio + 1
    Engine.Graphics.Blit(source, destination)
  end
  local function lastTint()
    return turns % 2 == 0 and "#ff0000" or "#00ff00"
  end
  local reads = {
    { "a blit from a target", function() Engine.Graphics.Blit(target, copy) end },
    { "a target's pixels", function() probe:ReadPixels(target, { x = 0, y = 0, width = 1, height = 1 }) end },
    -- The screen shows what was drawn last.
    { "the screen's pixels", function() check.pixel(100, 100, lastTint()) end },
  }
  for _, read in ipairs(reads) do
    -- In a window, the first read of the screen after a pause draws the frame again.
    probe:ReadPixels(nil, { x = 0, y = 0, width = 1, height = 1 })
    Host.Frames(1)
    calls = { screen = 0, studio = 0 }
    for _ = 1, 20 do
      read[2]()
      Host.Frames(1)
    end
    check.equal(calls, { screen = 20, studio = 20 }, read[1])
  end
end)

check.case("screen positions in shaders count within the camera's rectangle", function()
  Engine.Resources.Load("ScreenUv", Engine.Shader)
  local cases = {
    { "drawn straight", {} },
    { "through a copy of its picture", { requiresColorTexture = true } },
    { "with a finished-image hook", { onRenderImage = function(source, destination) Engine.Graphics.Blit(source, destination) end } },
  }
  for _, case in ipairs(cases) do
    stage.reset().cullingMask = 1
    local inset = stage.camera { depth = 1, cullingMask = 1 << 5, rect = { x = 0.5, y = 0.5, width = 0.5, height = 0.5 } }
    for name, value in pairs(case[2]) do
      inset[name] = value
    end
    local cover = stage.mesh("Quad", at(360, 640, 50), stage.material("Test/ScreenUv"))
    cover.transform.localScale = at(2000, 2000, 1)
    cover.gameObject.layer = 5
    Host.Frames(1)
    for _, point in ipairs({ { 360, 640 }, { 450, 1000 }, { 719, 1279 } }) do
      local x, y = point[1], point[2]
      local expected = { r = (x - 360 + 0.5) / 360, g = (y - 640 + 0.5) / 640, b = 0.5, a = 1 }
      check.near(check.color(x, y), expected, 3 / 255, ("%s at (%d, %d)"):format(case[1], x, y))
    end
    check.pixel(359, 639, "#000000")
  end
end)

check.case("a camera's canvas is hidden by what stands before it and covers what stands behind", function()
  local camera = stage.reset()
  local canvas = stage.add(Engine.Canvas, nil, { renderMode = Engine.RenderMode.ScreenSpaceCamera })
  canvas.worldCamera = camera
  canvas.planeDistance = 50
  local image = stage.add(Engine.Image, nil, { color = stage.BLUE }, canvas.gameObject)
  image.rectTransform.anchorMin, image.rectTransform.anchorMax = at(0, 0), at(1, 1)
  image.rectTransform.sizeDelta, image.rectTransform.anchoredPosition = at(0, 0), at(0, 0)
  stage.quad(at(100, 100, -80), stage.RED)
  stage.quad(at(300, 100, 0), stage.GREEN)
  Host.Frames(1)
  check.pixel(100, 100, "#ff0000")
  check.pixel(300, 100, "#0000ff")
  check.pixel(500, 100, "#0000ff")
end)

check.case("a screenshot has the screen's size and is the right way up", function()
  stage.reset().backgroundColor = { r = 0, g = 0, b = 1, a = 0 }
  Host.Resize(360, 640)
  stage.quad(at(50, 50), stage.RED)
  local path = Engine.Application.persistentDataPath .. "/shot.png"
  Host.Screenshot(path)
  local file <close> = io.open(path, "rb")
  local picture = Engine.Texture2D.New(1, 1)
  check.equal(picture:LoadImage(file:read("a")), true)
  check.equal({ picture.width, picture.height }, { 360, 640 })
  check.near(picture:GetPixel(10, 10), stage.RED)
  check.near(picture:GetPixel(10, 630), stage.BLUE)
end)
