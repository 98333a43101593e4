local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")

local Fast, XUI = Gannet.FastUI, Gannet.XUI
local NO_PANEL, OUTSIDE = 77, 3
local ZERO, IDENTITY = { x = 0, y = 0 }, { x = 0, y = 0, z = 0, w = 1 }

-- A facade, its word in the log, its array and element class, its lookup, and then operations with
-- their further arguments and their neutral results.
local FACADES = {
  { "XUITransform", "RectTransform", "rectTransforms", Engine.RectTransform, "CheckTransform", {
    GetParentTransform = { gives = -1 }, InstantiateByTemp = { gives = -1 }, GetSiblingIndex = { gives = -1 }, GetChildCount = { gives = 0 },
    GetLayer = { gives = 0 }, GetActive = { gives = false }, GetName = { gives = "" }, GetPosition = { gives = ZERO }, GetLocalScale = { gives = ZERO },
    GetAnchoredPosition = { gives = ZERO }, GetRectSize = { gives = ZERO }, GetPivot = { gives = ZERO }, SetRotateAround = { 0, 90, gives = ZERO },
    GetRotation = { gives = IDENTITY }, GetLocalRotation = { gives = IDENTITY }, GetChildIndex = { 0 },
    DoTweenLocalRotation = { 0, 0, 9, 1, false }, DoTweenKillAll = { true },
    SetLive2dPlayAnim = { "a", "b", true, "SkeletonGraphic", false, gives = 0 } } },
  { "XUIButton", "Button", "buttons", Engine.Button, "Get", { GetInteractable = { gives = false }, SetOnPressedFunc = { print } } },
  { "XUIToggle", "Toggle", "toggles", Engine.Toggle, "Get", { GetIsOn = { gives = false }, GetInteractable = { gives = false } } },
  { "XUISlider", "Slider", "sliders", Engine.Slider, "Get", { SetValue = { 1 } } },
  { "XUIInputField", "InputField", "inputFields", Engine.InputField, "Get", { GetText = { gives = "" } } },
  { "XUIScrollRect", "ScrollRect", "scrollViews", Engine.ScrollRect, "Get", { RebuildContentLayout = {} } },
  { "XUILayoutGroup", "LayoutGroup", "layoutLists", Engine.VerticalLayoutGroup, "Get", { RebuildContentLayout = {} } },
  { "XGridLayoutGroup", "GridLayoutGroup", "grids", Engine.GridLayoutGroup, "Get", { SetConstraint = { 1, 2 } } },
  { "XUICanvas", "Canvas", "panels", Engine.Canvas, "Get", { SetSortingOrder = { 1 } } },
  { "XUICanvasGroup", "CanvasGroup", "widgets", Engine.CanvasGroup, "Get", { TweenAlpha = { 0, 1 }, StopTween = { true } } },
  { "XUIText", "Text", "labels", Engine.Text, "Get", { SetText = { "a" } } },
  { "XUIReelScrollRect", "ReelScrollRect", "loopScrollViews", ReelVerticalScrollRect, "Get", {
    GetTotalCount = { gives = 0 }, GetTransIndex = { 1, gives = -1 }, GetDataIndex = { 0, gives = -1 },
    GetFirstDataIndex = { gives = 0 }, IsDragging = { gives = false } } },
  { "XUILayoutLoopMoveGroup", "LayoutGroup", "layoutLists", Engine.VerticalLayoutGroup, "Get", {} },
  { "XUIImage", "Image", "images", Engine.Image, "Get", { SetActive = { true } } },
  { "XUIRawImage", "RawImage", "textures", Engine.RawImage, "Get", { SetActive = { true } } },
  { "XUIAnimationText", "animationText", "animationText", AnimationText, "GetAnimationText", { RemoveAnimationText = {} } },
  { "XUIEffect", "UIEffect", "particleRenders", Gannet.UIEffect, "Get", { GetLayerAndOrder = { gives = "Default" } } },
}

for _, row in ipairs(FACADES) do
  local name, word, array, class, lookup, operations = table.unpack(row)
  check.case(name .. " finds its element, and is neutral without it", function()
    local panel = ui.add(ui.node(ui.screen(), "Panel"), XUI)
    local node = ui.node(panel, "Element")
    local element = node:GetComponent(class) or ui.add(node, class)
    panel[array] = { element }
    check.equal(Fast[name][lookup](panel.id, 0), element)
    Engine.Object.DestroyImmediate(node.gameObject)

    operations[lookup] = {}
    for operation, call in pairs(operations) do
      for _, ids in ipairs({ { NO_PANEL, 0, 0 }, { -1, 0, 0 }, { panel.id, 0, 0 }, { panel.id, OUTSIDE, 1 }, { panel.id, -1, 1 } }) do
        local result = Fast[name][operation](ids[1], ids[2], table.unpack(call))
        check.near({ result = result, isNil = result == nil }, { result = call.gives, isNil = call.gives == nil }, 0, operation)
        check.logged(("无法找到%s控件uiId:%d, itemId:%d"):format(word, ids[1], ids[2]), ids[3])
      end
    end
  end)
end

check.case("the exceptions to the lookup", function()
  local panel = ui.add(ui.node(ui.screen(), "Panel"), XUI)
  Fast.XUITransform.DeleteTransform(panel.id, OUTSIDE, 2)
  Fast.XUIParticle.SetSortingOrder(panel.id, 5)
  Fast.XUIParticle.SetSortingOrder(NO_PANEL, 5)
  check.logged("无法找到", 0)
  check.equal(pcall(function() return assert(Fast.XUIAnimator) end), false)

  for operation, facade in pairs({ BulletinBar = "XUILayoutGroup", LoopMoveBar = "XUILayoutLoopMoveGroup", PageScrollRect = "XUIScrollRect" }) do
    check.equal(Fast[facade]["Get" .. operation](panel.id, OUTSIDE), nil)
    check.logged("无法找到", 1)
    check.logged("找不到" .. operation .. "组件", 1)
  end

  Fast.XUITransform.SetParentTransform(panel.id, 4, 5)
  check.logged("无法找到", 2)
  Fast.XUITransform.SynchronizePosFrom(panel.id, 4, 5)
  check.logged("无法找到", 1)
end)
