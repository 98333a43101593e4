local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local stage = dofile(os.getenv("GANNET_TESTS") .. "/support/stage.lua")
local newPanel, ui = dofile(os.getenv("GANNET_TESTS") .. "/ui/widgets/effects/panel.lua")
local UI = Gannet.FastUI

local camera = stage.camera()

-- A white square of 200 pixels in the middle of the screen.
local function quad(shader)
  local object = Engine.GameObject.New("Quad")
  object.transform.localScale = stage.vec(2, 2, 2)
  ui.add(object, Engine.MeshFilter, { sharedMesh = Engine.Mesh.GetPrimitive("Quad") })
  local material = Engine.Material.New(Engine.Shader.Find(shader or "Unlit/Texture"))
  return ui.add(object, Engine.MeshRenderer, { sharedMaterial = material })
end

check.case("grey and dark reach nested switches and spare the excluded", function()
  local screen, id = newPanel()
  local card = stage.spawn("Card", screen)
  local item = Gannet.XUI.AddUIElement(id, card.transform, "RectTransform")
  local function looks(...)
    Host.Frames(1)
    for index, color in ipairs({ ... }) do check.pixel(index * 100 - 50, 50, color) end
  end
  UI.XUITransform.SetGrayInChildren(id, item, true)
  looks("#4c4c4c", "#ff0000", "#969696")
  check.equal(stage.child(card, "Outlined", TextOutline).m_gray, true)
  UI.XUITransform.SetGrayInChildren(id, item, false)
  UI.XUITransform.SetDarkInChildren(id, item, true)
  UI.XUITransform.SetDarkInChildren(id, item, true)
  looks("#800000", "#ff0000", "#004000")
  UI.XUITransform.SetDarkInChildren(id, item, false)
  looks("#ff0000", "#ff0000", "#00ff00")

  ui.add(screen, GrayInChildren)
  check.logged("没有设置灰度材质！", 1)
end)

check.case("only the last texture arrives, and its bundle is given back once", function()
  local _, id = newPanel()
  local renderer = quad()
  local loader = ui.add(renderer, EffectRenderer, { sTRenders = { { render = renderer, peopertyName = "_MainTex" } } })
  local item = Gannet.XUI.AddUIElement(id, ui.add(renderer, Gannet.UIEffect), "Effect")
  UI.XUIEffect.ReplaceEffectTexure(id, item, "red")
  UI.XUIEffect.ReplaceEffectTexure(id, item, "blue")
  Host.Until(function() return renderer.sharedMaterial.mainTexture end, 20)
  check.pixel(360, 640, "#0000ff")

  local bundles = Gannet.XAssetBundleManager
  local handle = bundles.Load("art.ab")
  loader:Clear()
  stage.remove(renderer)
  bundles.UnloadUnusedBundles()
  assert(bundles.GetAssetBundle(handle))
  bundles.Unload(handle)
  bundles.UnloadUnusedBundles()
  check.equal(bundles.GetAssetBundle(handle), nil)
end)

check.case("a capture is the whole screen, or what the UI camera draws", function()
  local screen = newPanel()
  ui.image(screen, "Lower", { 0, 0, 720, 400 }, { color = Engine.Color.red })
  local renderer, calls = quad(), 0
  local capture = ui.add(renderer, ScreenToRenderer, { sTRenders = { { peopertyName = "_MainTex" } } })
  capture:Do(function() calls = calls + 1 end)
  check.equal(calls, 0)
  Host.Frames(2)
  check.pixel(360, 560, "#ff0000")
  check.pixel(360, 720, "#000000")
  local picture = renderer.sharedMaterial.mainTexture

  local root = VeskGUICreator.CreateNewUI(1000, true)
  local eye = VeskGUICreator.CreateUICamera(root)
  ui.image(root, "All", nil, { color = Engine.Color.blue })
  capture.CaptureType = ScreenCaptureType.UI
  capture:Do(function() calls = calls + 1 end)
  check.equal({ calls, Engine.IsNull(picture), eye.targetTexture }, { 2, true })
  stage.remove(root)
  Host.Frames(1)
  check.pixel(360, 560, "#0000ff")
  stage.remove(renderer)
end)

check.case("a camera's picture shows sharp in one image and blurred in another", function()
  local screen, square = newPanel(), quad()
  local image = ui.add(ui.node(screen, "Backdrop"), Engine.RawImage)
  local eye = stage.camera()
  local blur = ui.add(eye, XUIBlurLayer, { rImg = image })
  Host.Frames(2)
  check.equal({ image.texture.width, image.texture.height, eye.enabled }, { 180, 320, false })
  check.pixel(360, 640, "#ffffff", 4)
  check.pixel(460, 640, "#808080", 20)
  check.pixel(360, 740, "#808080", 20)
  check.pixel(600, 640, "#000000")
  Engine.Object.DestroyImmediate(blur)

  eye.enabled, eye.backgroundColor = true, Engine.Color.blue
  ui.add(eye, RenderTextureToCamera, { mWidth = 360, mHeight = 640 }):SetTargetTexture(image)
  Host.Frames(1)
  check.pixel(456, 640, "#ffffff")
  check.pixel(464, 640, "#0000ff")
  stage.remove(eye, square)
  check.equal(image.texture, nil)
end)

check.case("a shadow falls on its plane once", function()
  newPanel()
  camera.backgroundColor = Engine.Color.red
  local cube = quad()
  cube:GetComponent(Engine.MeshFilter).sharedMesh = Engine.Mesh.GetPrimitive("Cube")
  local shadow = ui.add(cube, PlaneShadow, {
    enabled = false, mLightDir = stage.vec(1, 0, 1), mPlaneDir = stage.vec(0, 0, -2), mDistance = -2,
    mColor = { r = 0, g = 0, b = 0, a = 0.5 },
  })
  shadow.enabled = true
  Host.Frames(1)
  check.equal(#cube.sharedMaterials, 2)
  for x, color in pairs({ [400] = "#ffffff", [600] = "#800000", [200] = "#ff0000" }) do check.pixel(x, 640, color) end
  stage.remove(cube)
end)

check.case("a wave bends the picture until it is reset", function()
  local renderer = quad("Effect/Wave")
  local texture = Engine.Texture2D.New(2, 1)
  texture:SetPixels({ Engine.Color.green, Engine.Color.blue })
  texture.filterMode = Engine.FilterMode.Point
  texture:Apply()
  renderer.sharedMaterial.mainTexture = texture
  local wave = ui.add(renderer, EffectAdded)
  wave:SetEffectWave(Engine.Time.timeSinceLevelLoad - 50, 100, 2)
  Host.Frames(1)
  check.pixel(355, 640, "#0000ff")
  wave:ResetParam()
  Host.Frames(1)
  check.pixel(355, 640, "#00ff00")
end)
