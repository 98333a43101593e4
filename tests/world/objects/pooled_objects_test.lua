local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local stage = dofile(os.getenv("GANNET_TESTS") .. "/support/stage.lua")
local Pools, Scene = Gannet.XResManager, Engine.RenderSettings

check.case("a character's factors wait for its start, and a release resets it", function()
  local hero = Pools.Get("Hero")
  local glow = stage.child(hero, "Glow", Engine.MeshRenderer).sharedMaterial
  hero:SetAdditiveShaderBlend(1, 1, 0, 1)
  Host.Frames(1)
  hero:UseForUI(2)
  check.equal({ glow:GetFloat("_SRC_Color"), glow:GetFloat("_SRC_Alpha"), glow:GetFloat("_AmbientFactor") }, { 1, 0, 2 })
  hero:Release()
  check.equal({ glow:GetFloat("_SRC_Color"), glow:GetFloat("_AmbientFactor") }, { 5, 1 })
end)

check.case("factors that wait for a start do not reach the next user of the instance", function()
  local started, hero = Pools.Get("Hero"), Pools.Get("Hero")
  hero:SetAdditiveShaderBlend(1, 1, 0, 1)
  hero:Release()
  local next = Pools.Get("Hero")
  Host.Frames(1)
  local glow = stage.child(next, "Glow", Engine.MeshRenderer).sharedMaterial
  check.equal({ rawequal(next, hero), glow:GetFloat("_SRC_Color") }, { true, 5 })
  next:Release()
  started:Release()
end)

check.case("blackening and speed reach only the effects that are still attached", function()
  local hero = Pools.Get("Hero")
  local kept, moved = Pools.Get("Sparks"), Pools.Get("Sparks")
  local function speed(effect) return effect:GetComponent(Engine.ParticleSystem).simulationSpeed end
  kept:SetParent(hero.transform, false)
  moved:SetParent(hero.transform, false)
  hero:SetChildEffectObjectSpeed(2)
  check.equal(speed(kept), 1)
  hero:SetBlack(1)
  moved:SetParent(nil, false)
  hero:SetChildEffectObjectSpeed(3)
  hero:SetBlack(0)
  check.equal({ speed(kept), speed(moved) }, { 3, 1 })
  check.equal({ hero:IsVisible(), kept:IsVisible(), moved:IsVisible() }, { true, false, true })
end)

check.case("an effect stops and plays its particles", function()
  local effect = Pools.Get("Sparks")
  local particles = effect:GetComponent(Engine.ParticleSystem)
  effect:StopEffect()
  check.equal(particles.isPlaying, false)
  effect:PlayEffect()
  check.equal(particles.isPlaying, true)
end)

check.case("a scene brings its light, fog and camera for just as long as it is in use", function()
  FogSetting.Init()
  Scene.ambientMode = Engine.AmbientMode.Trilight
  local cove = Pools.Get("Cove")
  local function state()
    return { Scene.ambientMode, Scene.fog, stage.child(cove, "Sun", Engine.Light).enabled,
             stage.child(cove, "Eye", Engine.Volume).enabled, stage.child(cove, "Eye", Engine.Camera).enabled }
  end
  check.equal(state(), { Engine.AmbientMode.Flat, true, true, true, true })
  check.equal({ Scene.ambientLight.g, Scene.fogStartDistance }, { 1, 72 })
  cove:SetChangeFogSettingEnable(false)
  check.equal(Scene.fog, false)
  cove:Release()
  check.equal(state(), { Engine.AmbientMode.Trilight, false, false, false, false })

  check.equal({ Pools.Get("Cove") == cove, Scene.fog }, { true, true })
  local points = cove:GetComponent(ModelBindPoints)
  check.equal({ cove:GetTransformPosition("Sun").y, cove:GetTransformPosition("Moon").y }, { 9, 0 })
  check.equal({ points:getBindPointByOrder(0), points:getBindPointByOrder(-1), points:getBindPointByOrder(1) },
              { cove:GetTransform("Sun") })
  stage.remove(cove)
  check.equal({ Scene.ambientMode, Scene.fog }, { Engine.AmbientMode.Trilight, false })
end)

check.case("every strip applies the quality level at its start, and the latest follows changes", function()
  Pools.QualityLevel = 0
  local early, late = stage.child(stage.spawn("Reeds"), "Extra"), stage.child(stage.spawn("Reeds"), "Extra")
  Host.Frames(1)
  check.equal({ early.gameObject.activeSelf, late.gameObject.activeSelf }, { false, false })
  Pools.QualityLevel = 1
  check.equal({ early.gameObject.activeSelf, late.gameObject.activeSelf }, { false, true })
end)
