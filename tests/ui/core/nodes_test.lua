local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")

local Bundles, Tools = Gannet.XAssetBundleManager, Gannet.XUITools
local BOX = { 0, 0, 200, 100 }

-- Whether anything still holds the bundle of that asset.
local function held(name)
  Host.Frames(3)
  Bundles.UnloadUnusedBundles()
  return Bundles.CheckResCanLoad(name)
end

local function shows(image, name)
  Host.Until(function() return image.sprite and image.sprite.name == name end, 60)
end

check.case("an image ends with the sprite asked for last, and holds only its bundle", function()
  local image = ui.image(ui.screen(), "Icon", BOX)
  Tools.SetTransformImage(image.transform, "blue", false)
  Tools.SetTransformImage(image.transform, "green", true)
  shows(image, "green")
  check.equal({ held("blue"), held("green"), ui.box(image) }, { false, true, { 0, 0, 8, 4 } })
  image:GetComponent(Gannet.ImageNode):UnLoad()
  check.equal({ image.sprite, held("green") }, { nil, false })
end)

check.case("a node that is destroyed while it loads keeps nothing", function()
  local image = ui.image(ui.screen(), "Icon", BOX)
  Tools.SetTransformImage(image.transform, "blue", false)
  Engine.Object.DestroyImmediate(image.gameObject)
  Host.Until(function() return not held("blue") end, 60)
end)

check.case("a copied node gives back only what it took", function()
  local image = ui.image(ui.screen(), "Icon", BOX)
  ui.add(image, Gannet.ImageNode, { resName = "blue" })
  shows(image, "blue")
  Engine.Object.DestroyImmediate(Engine.Object.Instantiate(image.gameObject))
  check.equal(held("blue"), true)
  local copy = Engine.Object.Instantiate(image.gameObject)
  Host.Frames(1)
  Engine.Object.DestroyImmediate(image.gameObject)
  check.equal(held("blue"), true)
  Engine.Object.DestroyImmediate(copy)
  check.equal(held("blue"), false)
end)

check.case("a renderer's node follows its panel, and gives handles back when it shrinks", function()
  local renderer = ui.add(ui.node(ui.add(ui.node(ui.screen(), "Panel"), Gannet.XUI), "Model"), Engine.MeshRenderer)
  local shared = Engine.Material.New(Engine.Shader.Find("Sprites/Default"))
  renderer.sharedMaterial = shared
  local node = ui.add(renderer, Gannet.MeshRendererNode, { multi_resName = { "sea", "moss" } })
  Host.Frames(2)
  check.equal({ renderer.sharedMaterials[2].name, held("moss"), Engine.IsNull(shared) }, { "moss", true, false })
  node.multi_resName = { "sea" }
  node:Load()
  check.equal({ held("sea"), held("moss") }, { true, false })

  ui.add(ui.node(ui.screen(), "Orphan"), Gannet.MeshRendererNode)
  check.equal(held("sea"), false)
  check.logged("DynamicResContrllor", 1)
end)

check.case("an effect sorts what its node loads, above its canvas", function()
  local screen = ui.screen()
  local canvas = screen:GetComponent(Engine.Canvas)
  local effect = ui.add(ui.node(screen, "Effect"), Gannet.UIEffect, { _sortingOrder = 5 })
  local spark
  ui.add(ui.node(effect, "Slot"), Gannet.UIEffectNode, { resName = "Spark" }):SetLoadedCallback(function(made) spark = made end)
  Host.Until(function() return spark end, 60)
  local renderer = spark:GetComponent(Engine.SpriteRenderer)
  check.equal(renderer.sortingOrder, 7, "its mark adds 2")
  for _, order in ipairs({ 100, 200 }) do
    canvas.sortingOrder = order
    Tools.InitTransformUIEffect(screen)
    check.equal(renderer.sortingOrder, order + 7)
  end
end)

check.case("an effect is clipped to the mask above it, and follows the mask", function()
  ui.screen().gameObject:SetActive(false)
  Gannet.XUIManager.Init()
  local root = Gannet.XUIManager.GetUIRoot().transform
  Host.Frames(1)
  local mask = ui.add(ui.node(root, "Mask"), Engine.RectMask2D).transform
  mask.anchorMax = { x = 0.5, y = 1 }
  local renderer = ui.add(ui.node(mask, "Glow", BOX), Engine.SpriteRenderer)
  renderer.sprite = Bundles.LoadAsset("green", Engine.Sprite)
  renderer.transform.position, renderer.transform.localScale = root.position, { x = 5000, y = 5000, z = 1 }
  ui.add(renderer, Gannet.UIEffect):InitSortingOrder()
  Host.Frames(2)
  check.pixel(340, 640, "#00ff00")
  check.pixel(380, 640, "#000000")
  mask.anchorMax = { x = 1, y = 1 }
  Host.Frames(2)
  check.pixel(380, 640, "#00ff00")
end)

check.case("a name that no bundle holds is reported once each time it is asked for", function()
  local image = ui.image(ui.screen(), "Icon", BOX)
  local label = ui.add(ui.node(nil, "Chat"), chatText)
  ChatTextConfigMgr.Instance:SetKeyToByteLs("[$NOWHERE]", ("😀"):byte(1, 4))
  ChatTextConfigMgr.Instance:SetKeyForImageName("[$NOWHERE]", "nowhere_emoji")
  for _ = 1, 2 do
    Tools.SetTransformImage(image.transform, "nowhere", false)
    check.logged("资源信息不存在：nowhere", 1)
    label:SetShowText("😀")
    check.logged("资源信息不存在：nowhere_emoji", 1)
  end
  check.equal(image.sprite, nil)
end)
