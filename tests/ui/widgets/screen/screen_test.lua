local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")

local Class = ScreenAdapter.ScreenType

local function resize(width, height, notch)
  Host.Resize(width, height)
  Host.SafeArea(0, 0, width, height - (notch or 0))
  Host.Frames(2)
end

local function started(class, fields, box)
  local node = ui.add(ui.node(ui.node(nil, "Panel", { 0, 0, 1280, 720 }), "Node", box), class, fields)
  Host.Frames(1)
  return node.transform
end

local function offsets(rect)
  return { rect.offsetMin.x, rect.offsetMin.y, rect.offsetMax.x, rect.offsetMax.y }
end

check.case("a resize before the first Init still hooks the scene loads", function()
  check.equal(ScreenAdapter.isInit, false)
  resize(1080, 1920)
  local camera = ui.set(Engine.GameObject.New("Main"), { tag = "MainCamera" }):AddComponent(Engine.Camera)
  Gannet.XSceneLoader.LoadScene("Empty", Engine.LoadSceneMode.Additive)
  Host.Frames(2)
  assert(camera:GetComponent(ScreenAdapter))
  check.equal({ ScreenAdapter.screenType, ScreenAdapter.camera_rect.width }, { Class._NEAR_16_9_, 0 })
end)

check.case("the UI root fits every class of screen and takes taps through its camera", function()
  local root = VeskGUICreator.CreateNewUI(1000, false)
  local camera = VeskGUICreator.CreateUICamera(root)
  local scaler = root:GetComponent(Engine.CanvasScaler)
  check.equal({ VeskGUICreator.Instance.name, root.transform.parent.position.x }, { "UI Root", 1000 })
  check.equal({ scaler.matchWidthOrHeight, camera.name }, { 0.5, "Camera" })
  VeskGUICreator.CreateEventSystem(nil)
  check.equal(#Engine.Object.FindObjectsOfType(Engine.EventSystem), 1)

  ui.add(root.transform, Engine.GraphicRaycaster)
  local clicks = ui.record(ui.add(ui.image(root, "Corner", { 0, 0, 100, 100 }), Engine.Button).onClick)
  for index, case in ipairs({
    { 1080, 2340, Class._UP_16_9_, match = 0, scale = 1080 / 1280 },
    { 2340, 1080, Class._UP_16_9_, match = 1, scale = 1080 / 720 },
    { 1536, 2048, Class._LESS_16_9_, match = 1, scale = 2048 / 720 },
    { 2048, 1536, Class._LESS_16_9_, match = 0, scale = 2048 / 1280 },
    { 1787, 1000, Class._NEAR_16_9_, match = 0, scale = 1787 / 1280 },
  }) do
    resize(case[1], case[2])
    check.equal({ ScreenAdapter.screenType, scaler.matchWidthOrHeight }, { case[3], case.match })
    ui.tap(98 * case.scale, 98 * case.scale)
    ui.tap(102 * case.scale, 98 * case.scale)
    check.equal(#clicks, index)
  end
  Engine.Object.DestroyImmediate(root)
  check.equal(VeskGUICreator.Instance, nil)
end)

check.case("a tall phone with a notch reaches the cameras and the scripts", function()
  local function adapted(isUICamera)
    local object = Engine.GameObject.New("Camera")
    object:SetActive(false)
    local camera = object:AddComponent(Engine.Camera)
    object:AddComponent(ScreenAdapter).isUICamera = isUICamera
    object:SetActive(true)
    return camera
  end
  local world, overlay, calls = adapted(false), adapted(true), {}
  x_uiManager = {
    init = function(...) calls[#calls + 1] = { ... } end,
    setHairWidth = function(...) calls[#calls + 1] = { ... } end,
  }
  ScreenAdapter.scaleFOV = true
  ScreenAdapter.allowHDR = false
  resize(1080, 2340, 100)
  x_uiManager = nil
  check.equal(calls, { { true, true }, { 100, true } })
  check.near({ world.fieldOfView, overlay.fieldOfView }, { 73.125, 60 })
  check.equal({ world.allowHDR, overlay.allowHDR, ScreenAdapter.HasHair() }, { false, true, true })
  overlay:GetComponent(ScreenAdapter):ChangeFov(32)
  check.near(overlay.fieldOfView, 39)
end)

check.case("full-screen nodes follow half the notch", function()
  resize(1080, 2340, 100)
  for _, case in ipairs({
    { FullscreenNode, {}, { 0, 0, 0, 50 } },
    { FullscreenTopNode, {}, { 0, 0, 0, 50 } },
    { FullscreenOffsetNode, { offsetPer = -2 }, { 0, -100, 0, -100 } },
    { AlphaBackground, {}, { -50, -50, 50, 100 } },
    { FullscreenSpine, { ignoreHair = true }, { 0, 0, 0, 50 } },
    { FullscreenBackground, { textureWidth = 720 }, { 0, 0, 0, 610 } },
    { FullscreenBackground, { textureWidth = 20, textureHeight = 10 }, { -80, 0, 80, 50 } },
    { AdapterCanvas, {}, { 0, 0, 0, 0 } },
  }) do
    check.near(offsets(started(case[1], case[2])), case[3], 0.01)
  end
  check.near(started(FullscreenScale).localScale, { x = 720, y = 1560, z = 1 }, 0.01)
  check.near(started(FullscreenSpine).localScale.x, 2340 / 1080 / 2)

  resize(1280, 720)
  check.near(started(FullscreenScale).localScale, { x = 1280 * 1280 / 720, y = 1280, z = 1 }, 0.01)
  check.near(started(AdapterCanvas).sizeDelta, { x = 720, y = 1280 })
  local rect = started(Engine.Image)
  FullscreenBackground.FullscreenFitByRatio(rect, 1, false)
  check.near(offsets(rect), { 0, -280, 0, 280 }, 0.01)
  ui.add(rect, AlphaBackground):SetAlpha(0.25)
  check.near(rect:GetComponent(Engine.Image).color, { r = 1, g = 1, b = 1, a = 0.25 })
end)

check.case("a tip is pushed back onto the screen after its delay, and stays there", function()
  resize(1280, 720)
  local root = VeskGUICreator.CreateNewUI(1000, false)
  VeskGUICreator.CreateUICamera(root)
  local tip = ui.node(root, "Tip", { 1250, -30, 100, 50 })
  local keeper = ui.add(tip, UIKeepInScreen, { judgmentWidth = true, delayTime = 0.5, offset = { x = 5, y = 0 } })
  Host.Frames(25)
  check.near(tip.anchoredPosition, { x = 1250, y = -30 })
  Host.Frames(60)
  check.near(tip.anchoredPosition, { x = 1185, y = -30 })
  check.equal({ keeper:JudgmentUiInScreen(true, true), keeper:JudgmentUiInScreen(true, true) }, { false, true })
  check.near(tip.anchoredPosition, { x = 1185, y = 0 })
  -- Far from the origin and at a small scale, a node placed again and again holds still.
  check.near({ root.transform.position.x, root.transform.lossyScale.x }, { 1000, 1 / 360 }, 1e-6)
  local at = tip.localPosition
  for _ = 1, 50000 do keeper:JudgmentUiInScreen(true, true) end
  check.equal(tip.localPosition, at)
  keeper.enabled = false
  keeper.enabled = true
  check.near(tip.anchoredPosition, { x = 1250, y = -30 })
end)

check.case("a node that sticks out at all is moved in, and one inside is placed again", function()
  local root = ui.node(nil, "Root", { 0, 0, 720, 1280 })
  root.pivot = { x = 0.5, y = 0.5 }
  local node = ui.node(root, "Node", { 0, 0, 100, 50 })
  local keeper = ui.add(node, UIKeepInScreen)
  Host.Frames(1)
  for _, case in ipairs({ { 620.0005, false, 620 }, { -0.0005, false, 0 }, { 620, true, 620 }, { 300, true, 300 } }) do
    local x, inside, placed = table.unpack(case)
    node.anchoredPosition3D = { x = x, y = 0, z = 7 }
    check.equal(keeper:JudgmentUiInScreen(true, false), inside, x)
    check.near(node.anchoredPosition3D, { x = placed, y = 0, z = 0 }, 1e-5, x)
  end
  Engine.Object.Destroy(root.gameObject)
end)

check.case("a resize makes the whole screen safe again, and a safe area stays on the screen", function()
  Host.SafeArea(0, 0, 720, 1200)
  Host.Resize(800, 600)
  check.near(Engine.Screen.safeArea, { x = 0, y = 0, width = 800, height = 600 })
  Host.SafeArea(-10, 50, 900, 500)
  check.near(Engine.Screen.safeArea, { x = 0, y = 50, width = 800, height = 500 })
  resize(720, 1280)
end)
