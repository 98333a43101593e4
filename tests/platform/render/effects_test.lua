local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local stage = dofile(os.getenv("GANNET_TESTS") .. "/platform/render/stage.lua")
local at = stage.at

check.case("a line faces the camera with its width and colours", function()
  stage.reset()
  local line = stage.add(Engine.LineRenderer, at(900, 900), {
    startWidth = 20, endWidth = 20, startColor = stage.RED, endColor = stage.BLUE,
    sharedMaterial = stage.material("Unlit/Texture"),
  })
  line:SetPositions { at(100, 100), at(200, 100), at(500, 100) }
  Host.Frames(1)
  check.pixel(300, 108, "#800080")
  check.pixel(300, 112, "#000000")
  check.raises("IndexOutOfRange", line.SetPosition, line, 3, at(0, 0))
end)

check.case("a trail lies where its object has been, for its time", function()
  stage.reset()
  local trail = stage.add(Engine.TrailRenderer, at(100, 100), { widthMultiplier = 10, time = 0.5 })
  for x = 100, 300, 20 do
    trail.transform.position = at(x, 100)
    Host.Frames(1)
  end
  check.pixel(110, 100, "#ffffff")
  check.pixel(290, 100, "#ffffff")
  Host.Frames(35)
  check.pixel(200, 100, "#000000")
end)

check.case("particles come at their rate up to the limit, and pause, stop and die", function()
  stage.reset()
  local system = stage.add(Engine.ParticleSystem, nil, { rateOverTime = 30, startLifetime = 2, maxParticles = 40 })
  local child = stage.add(Engine.ParticleSystem, nil, {}, system)
  Host.Frames(60)
  check.near(system.particleCount, 30, 1)
  system:Pause()
  Host.Frames(200)
  check.equal(child.isPaused, true)
  check.near(system.particleCount, 30, 1)
  system:Play()
  Host.Frames(40)
  check.equal(system.particleCount, 40)
  system:Stop()
  system.simulationSpeed = 10
  Host.Frames(13)
  check.equal({ system.particleCount, system.isPlaying }, { 0, false })
end)

check.case("a burst from a template is drawn where it flies, and ends by itself", function()
  stage.reset()
  local object = stage.spawn("Spark")
  local system = object:GetComponent(Engine.ParticleSystem)
  check.equal(#object:GetComponents(Engine.Renderer), 1)
  Host.Frames(31)
  check.equal(system.particleCount, 3)
  check.pixel(200, 100, "#ff0000")
  check.pixel(100, 100, "#000000")
  Host.Frames(35)
  check.equal(system.isStopped, true)
end)

check.case("bloom glows by the weight of the volumes that the camera sees", function()
  local camera = stage.reset()
  camera.renderPostProcessing = true
  stage.quad(at(100, 100))
  stage.quad(at(500, 900), { r = 0.5, g = 0.5, b = 0.5, a = 1 })
  local volume = stage.spawn("Glare"):GetComponent(Engine.Volume)
  local function glow()
    Host.Frames(1)
    return check.color(154, 100).r
  end
  local full = glow()
  check.equal(full > 0.2, true)
  check.pixel(554, 900, "#000000")
  volume.weight = 0.5
  check.near(glow(), full / 2, 0.02)
  volume.weight, volume.isGlobal, volume.blendDistance = 1, false, 200
  volume.transform.position = at(360, 640, 0.5)
  check.near(glow(), full / 2, 0.02)
  camera.volumeLayerMask = 2
  check.equal(glow(), 0)
end)

check.case("a model keeps its looks and handedness, and its skin follows the bones", function()
  stage.reset()
  local model = stage.spawn("Flag").transform
  model.position, model.localScale, model.eulerAngles = at(100, 100), at(100, 100, 100), at(0, 180, 0)
  Host.Frames(1)
  check.pixel(102, 197, "#ff0000", 20)
  check.pixel(197, 102, "#ffffff", 20)
  check.pixel(102, 297, "#000000")

  model:Find("Pole/Top").localPosition = at(0, 2)
  Host.Frames(1)
  check.pixel(102, 297, "#ff0000", 20)
  check.near(model:GetComponentInChildren(Engine.SkinnedMeshRenderer).bounds.size, at(100, 200), 0.01)
end)

check.case("absurd settings are drawn without harm", function()
  Host.Resize(36, 64)
  local fields = {
    [Engine.Camera] = { "fieldOfView", "nearClipPlane", "farClipPlane", "orthographicSize", "depth", "aspect" },
    [Engine.LineRenderer] = { "startWidth", "widthMultiplier" },
    [Engine.TrailRenderer] = { "time", "minVertexDistance" },
    [Engine.Light] = { "intensity" },
    [Engine.Volume] = { "weight", "priority", "blendDistance" },
    [Engine.SphereCollider] = { "radius" },
    [Engine.ParticleSystem] = { "duration", "simulationSpeed", "rateOverTime", "startLifetime", "startSpeed", "startSize", "randomness", "endSize" },
  }
  for _, value in ipairs { 0 / 0, math.huge, -math.huge, 3e38, -1, 0 } do
    stage.reset().renderPostProcessing = true
    stage.sprite(at(100, 100), { r = value, g = value, b = value, a = value })
    stage.mesh("Cube", at(100, 100), stage.material("Lit")).sharedMaterial:SetFloat("_DstBlend", value)
    stage.add(Engine.BoxCollider, nil, { isTrigger = true })
    stage.camera { rect = { x = value, y = 0, width = value, height = 1 } }
    for class, names in pairs(fields) do
      for _, name in ipairs(names) do
        stage.add(class, at(1, 1), { [name] = value })
      end
    end
    Host.Frames(10)
    check.equal(check.color(1, 1).a, 1)
  end
end)
