local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local stage = dofile(os.getenv("GANNET_TESTS") .. "/support/stage.lua")
local newPanel, ui = dofile(os.getenv("GANNET_TESTS") .. "/ui/widgets/effects/panel.lua")
local Images, Raws = Gannet.FastUI.XUIImage, Gannet.FastUI.XUIRawImage

local id, image, raw

-- Pictures of an open bundle load at once.
Gannet.XAssetBundleManager.Load("art.ab")

-- Each is item 0 of its kind.
local function case(name, body)
  check.case(name, function()
    local screen
    screen, id = newPanel()
    image = ui.image(screen, "Image", { 0, 0, 50, 100 })
    raw = ui.add(ui.node(screen, "Raw", { 100, 0, 100, 100 }), Engine.RawImage)
    Gannet.XUI.AddUIElement(id, image, "Image")
    Gannet.XUI.AddUIElement(id, raw, "RawImage")
    body()
  end)
end

case("missing elements give their neutral results", function()
  check.equal({ Images.GetAlpha(id, 1), Images.GetFillAmount(-1, 0), Images.InstantiateByTemp(id, 1), Raws.HasTexture(id, 99) }, { -1, 1, -1, false })
  check.logged(("无法找到RawImage控件uiId:%d, itemId:99"):format(id), 1)
  check.equal(Images.InstantiateByTemp(id, 0), 1)
  Images.Delete(id, 99, 2)
  Images.Delete(id, 1, 2)
  check.equal(Images.Get(id, 1), nil)
end)

case("pictures load by name, and the name asked for last stays", function()
  Images.SetSpriteName(id, 0, "red")
  Images.SetSpriteName(id, 0, "red", true)
  check.near(image.transform.sizeDelta, { x = 50, y = 100 })
  Images.AddSpriteNameToChild(id, 0, "Badge", "blue", stage.vec(4, 2), true, 25)
  check.near(stage.child(image, "Badge"), { sizeDelta = { x = 16, y = 16 }, localPosition = { x = 8, y = 4 } })
  Images.SetSpriteName(id, 0, "blue", true)
  Raws.SetTexture(id, 0, "red", true)
  check.near({ image.transform.sizeDelta, raw.transform.sizeDelta }, { { x = 8 }, { x = 4 } })

  -- The green picture has yet to be downloaded.
  Images.SetSpriteName(id, 0, "green")
  Raws.SetTexture(id, 0, "green")
  Images.SetSpriteName(id, 0, "blue")
  Raws.SetTexture(id, 0, "red")
  check.equal({ image:GetComponent("ImageNode").resName, raw:GetComponent("RawImageNode").resName }, { "blue", "red" })
  check.equal({ image.sprite.name, raw.texture.name }, { "blue", "red" })
  Host.Console()
end)

case("a plain image is resized to show an amount", function()
  image.fillMethod, image.fillAmount = Engine.Image.FillMethod.Horizontal, 0.5
  for _, step in ipairs({ { 0.0005, false, 50, 0.5 }, { 2, true, 100, 1 }, { -1, false, 100, 1 }, { 0.25, true, 25, 0.25 } }) do
    Images.SetFillAmount(id, 0, step[1])
    check.equal({ step[1], image.enabled, image.transform.rect.width, image.fillAmount }, step)
  end
end)

case("grey comes by a vertex marker or by a copy of the material", function()
  Images.SetSpriteName(id, 0, "red")
  Raws.SetTexture(id, 0, "red")
  Images.SetGrayValue(id, 0, 1)
  Raws.SetGrayVC(id, 0, true, 128)
  Raws.SetMaterialProperty(id, 0, "_Color", Engine.Color.black)
  Host.Frames(1)
  check.pixel(25, 50, "#4c4c4c")
  check.pixel(150, 50, "#737373")
  Images.DestroyMaterial(id, 0)
  Raws.SetGrayVC(id, 0, false)
  Host.Frames(1)
  check.pixel(25, 50, "#ff0000")
  check.pixel(150, 50, "#ff0000")
end)

case("only an element's own copies are destroyed", function()
  local shared = Engine.Material.New(Engine.Shader.Find("UI/Gray"))
  image.material = shared
  Images.DestroyMaterial(id, 0)
  Raws.SetTexture(id, 0, "red")
  local texture = raw.texture
  Raws.ClearRender(id, 0)
  check.equal({ Engine.IsNull(shared), Engine.IsNull(texture), raw.texture }, { false, false })

  local camera = stage.camera()
  camera.backgroundColor = Engine.Color.green
  Raws.GetRender(id, 0, camera)
  stage.remove(camera)
  Host.Frames(1)
  check.pixel(150, 50, "#00ff00")
  texture = raw.texture
  Raws.ClearRender(id, 0)
  check.equal(Engine.IsNull(texture), true)
end)

case("StopTween reaches the fade of a raw image only", function()
  Images.DoTweenAlpha(id, 0, 0, 1, 1, 1)
  Raws.TweenAlpha(id, 0, 0, 1)
  Images.StopTween(id, 0, false)
  Raws.StopTween(id, 0, false)
  Host.Frames(30)
  check.near({ Images.GetAlpha(id, 0), raw.color.a }, { 0.5, 1 }, 0.02)
end)

case("the screen effect is the main camera's picture, blurred", function()
  check.equal(Images.GetScreenEffectTexture(), nil)
  local camera = stage.camera()
  camera.gameObject.tag = "MainCamera"
  ui.add(Engine.GameObject.New("Square"), Engine.SpriteRenderer, { sprite = Gannet.XAssetBundleManager.LoadAsset("blue", Engine.Sprite) }).transform.localScale = stage.vec(25, 25, 1)
  local texture = Images.GetScreenEffectTexture()
  check.near({ texture:GetPixel(360, 640).b, texture:GetPixel(600, 640).b, texture:GetPixel(460, 640).b }, { 1, 0, 0.4 }, 0.15)
  check.equal(camera.targetTexture, nil)
end)
