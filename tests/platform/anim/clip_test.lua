local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local stage = dofile(os.getenv("GANNET_TESTS") .. "/support/stage.lua")
local vec = stage.vec

local function near(actual, expected) check.near(actual, expected, 0.01) end
local function spawn(name, class)
  local object = stage.spawn(name)
  return object:GetComponent(class), stage.child(object, "Arm")
end

check.case("a clip drives placement, activity and members, ends on its last pose and rewinds", function()
  local player, arm = spawn("Puppet", Engine.Animation)
  local lamp = stage.child(player, "Lamp", Engine.SpriteRenderer)
  check.equal({ player:IsPlaying("raised"), player:Play("none"), player:Play("slide") }, { true, false, true })
  Host.Frames(15)
  near({ arm.localPosition.x, arm.localEulerAngles.z, lamp.color.a, lamp.color.r }, { 1.5, 75, 0.75, 1 })
  check.equal(lamp.gameObject.activeSelf, false)
  Host.Frames(50)
  check.equal({ arm.localPosition.x, lamp.gameObject.activeSelf }, { 6, true })
  check.equal({ player.isPlaying, player:GetState("slide").time }, { false, 0 })
end)

check.case("wrap modes place a time beyond the end", function()
  local player, arm = spawn("Puppet", Engine.Animation)
  local state = player:GetState("slide")
  player:Play("slide")
  for mode, x in pairs({ Loop = 1.5, PingPong = 4.5, ClampForever = 6 }) do
    state.wrapMode, state.normalizedTime = Engine.WrapMode[mode], 1.25
    player:Sample()
    near(arm.localPosition.x, x)
  end
end)

check.case("a cross-fade mixes two clips and then stops the old one", function()
  local player, arm = spawn("Puppet", Engine.Animation)
  player:CrossFade("slide", 0.5)
  Host.Frames(15)
  near(arm.localPosition, vec(0.75, 5))
  Host.Frames(16)
  check.equal({ player:IsPlaying("raised"), player:GetState("slide").weight }, { false, 1 })
  player.gameObject:SetActive(false)
  check.equal(player.isPlaying, false)
end)

check.case("a higher layer takes its weight first, whatever its value", function()
  local player, arm = spawn("Puppet", Engine.Animation)
  local top = player:GetState("slide")
  top.enabled, top.layer, top.time = true, 3, 0.5
  for _, row in ipairs({ { 0.25, vec(0.75, 7.5) }, { 1.2, vec(3) }, { -0.1, vec(0, 10) },
                         { math.huge, vec(3) }, { 0 / 0, vec(0, 10) } }) do
    top.weight = row[1]
    player:Sample()
    near(arm.localPosition, row[2])
  end
  top.weight, top.blendMode = 0.5, Engine.AnimationBlendMode.Additive
  player:Sample()
  near(arm.localPosition, vec(1.5, 10))
  stage.remove(arm)
  Host.Frames(1)
end)

check.case("a cubic track leaves each key at the slope it gives, or flat without one", function()
  local player, arm = spawn("Puppet", Engine.Animation)
  player:AddClip(Engine.Resources.Load("swing"), "swing")
  local state = player:GetState("swing")
  state.enabled, state.weight, state.layer = true, 1, 1
  for time, position in pairs({ [0.5] = vec(1, 0.5), [1.5] = vec(1, 1) }) do
    state.time = time
    player:Sample()
    near(arm.localPosition, position)
  end
end)

check.case("a model brings its clips and a player", function()
  local buoy = stage.spawn("Buoy")
  Host.Frames(75)
  near(stage.child(buoy, "Bell").localPosition.y, 1.5)
  check.equal(buoy:GetComponent(Engine.Animation):GetState("bob").clip.name, "Buoy@bob")
end)

check.case("an animator waits for all conditions, uses up the trigger and leaves at the exit time", function()
  local animator, arm = spawn("Chest", Engine.Animator)
  animator:SetTrigger("open")
  Host.Frames(2)
  check.equal({ animator:GetCurrentStateName(), arm.localPosition.y }, { "Shut", 10 })
  animator:SetInteger("level", 3)
  Host.Frames(15)
  near(arm.localPosition, vec(0.75, 5))
  Host.Frames(50)
  check.equal({ animator:GetCurrentStateName(), animator:GetBool("open") }, { "Shut", false })
end)

check.case("an animator starts afresh after deactivation unless told to keep its state", function()
  local animator, arm = spawn("Chest", Engine.Animator)
  animator.speed = 0
  for _, keep in ipairs({ false, true }) do
    animator.keepAnimatorStateOnDisable = keep
    animator:Play("Open", 0, 0.5)
    animator.gameObject:SetActive(false)
    animator.gameObject:SetActive(true)
    Host.Frames(1)
    near(arm.localPosition, keep and vec(3) or vec(0, 10))
  end
end)

check.case("an override controller replaces clips", function()
  local animator, arm = spawn("Chest", Engine.Animator)
  local loose = Engine.Resources.Load("loose_lid")
  animator.runtimeAnimatorController = loose
  Host.Frames(30)
  near(arm.localPosition, vec(3))
  check.equal({ loose:GetClip("raised").name, loose:GetClip("none") }, { "slide" })
end)
