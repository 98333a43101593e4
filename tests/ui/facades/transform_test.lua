local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")

local T, XUI = Gannet.FastUI.XUITransform, Gannet.XUI
local LINEAR = Engine.Ease.Linear

-- A panel over the screen with one rectangle at its lower left corner: the two ids, and the rectangle.
local function element(template)
  local panel = ui.add(ui.node(ui.screen(), "Panel"), XUI)
  local rect = template and Engine.Object.Instantiate(Engine.Resources.Load(template), panel.transform).transform
    or ui.node(panel, "Element", { 0, 0, 100, 50 })
  return panel.id, XUI.AddUIElement(panel.id, rect, "RectTransform"), rect
end

check.case("ancestors and copies become elements, and a deleted id is reused", function()
  local u, e, rect = element()
  check.equal({ T.GetParentTransform(u, e), T.GetParentTransform(u, e, 0), T.GetParentTransform(u, e, 2),
    T.GetParentTransform(u, e, 9) }, { 1, 1, 2, -1 })
  local copy = T.InstantiateByTemp(u, e)
  check.equal({ copy, T.GetChildCount(u, 1) }, { 3, 2 })
  T.DeleteTransform(u, copy, 1)
  check.equal({ T.GetActive(u, copy), T.GetName(u, copy) }, { false, "Element(Clone)" })
  T.DeleteTransform(u, copy, 2)
  check.equal(T.InstantiateByTemp(u, e), copy)
  local loose = T.CopyObjToParent(u, copy, e, 1, 2, 3)
  check.near(loose.localPosition, { x = 1, y = 2, z = 3 })
  check.equal({ loose.parent, T.IfContainedTransform(XUI.GetUI(u), loose) }, { rect, -1 })
end)

check.case("a line spans its two points", function()
  local u, e, rect = element()
  for _, row in ipairs({ { -100, 0, 100, 180 }, { 0, 50, 50, 90 }, { 0, -50, 50, 270 }, { 30, 30, 42.426, 45 }, { 0, 0, 0, 0 } }) do
    T.LinkLine(u, e, 0, 0, row[1], row[2])
    check.near({ rect.anchoredPosition, rect.localScale.x, rect.localEulerAngles.z },
      { { x = row[1] / 2, y = row[2] / 2 }, row[3], row[4] }, 0.01)
  end
end)

check.case("rotation goes round the centre, or in place without one", function()
  local u, e, rect = element()
  local centre = XUI.AddUIElement(u, ui.node(rect.parent, "Centre", { 100, 0, 1, 1 }), "RectTransform")
  check.near(T.SetRotateAround(u, e, centre, 90), { x = 100, y = -100 }, 0.01)
  check.near(T.SetRotateAround(u, e, -1, 45), { x = 100, y = -100 }, 0.01)
  check.near(rect.localEulerAngles.z, 135, 0.01)
  check.logged("无法找到RectTransform", 1)
  check.near(T.GetUIPositionInDestRect(u, centre, rect), { x = 0, y = -100 }, 0.01)
end)

check.case("fitting by ratio covers the panel, and a ratio of zero does no harm", function()
  local u, e, rect = element()
  T.SetTransFormAnchors(u, e, { x = 0, y = 0 }, { x = 1, y = 1 })
  for _, row in ipairs({ { 1, { -280, 0, 1280, 1280 } }, { 0.5, { 0, -80, 720, 1440 } }, { 0, { 0, -80, 720, 1440 } } }) do
    T.FullscreenFitByRatio(u, e, row[1])
    check.near(ui.box(rect), row[2], 0.01)
  end
end)

check.case("a tween is relative, eased, completed or killed as asked", function()
  local u, e, rect = element()
  local done = 0
  T.SetAnchoredPosition(u, e, 10, 0)
  T.DoTweenAnchoredPositionWithCall(u, e, 60, 0, 1, true, function() done = done + 1 end, LINEAR)
  Host.Frames(30)
  T.DoTweenStopAll(u, e)
  Host.Frames(5)
  check.near(rect.anchoredPosition.x, 40, 1.1)
  T.DoTweenKillAll(u, e, true)
  check.near({ rect.anchoredPosition.x, done }, { 70, 1 })

  T.DoTweenWidth(u, e, 20, 80, 1, -1)
  T.DoTweenKillAll(u, e, false)
  T.DoTweenLocalScaleWithCall(u, e, 2, 2, 2, 0.05, false, function() XUI.DestroyUI(u) end, LINEAR)
  Host.Frames(1)
  check.near(rect.sizeDelta, { x = 20, y = 50 })
  Host.Frames(5)
  check.equal(XUI.GetUI(u), nil)
end)

check.case("a curve bends to the side that is asked for", function()
  for bendDir, side in pairs({ -1, 1 }) do
    local u, e, rect = element()
    T.SetLocalPosition(u, e, 0, 0, 0)
    T.DoTweenLocalPositionCurve(u, e, 300, 0, 0, 1, bendDir, 60)
    Host.Frames(30)
    check.near(rect.localPosition, { x = 150, y = 67 * side }, 7)
    Host.Frames(35)
    check.near(rect.localPosition, { x = 300, y = 0 })
  end
end)

check.case("the Bezier tween can be killed only before it runs", function()
  local u, e, rect = element()
  T.DoTweenAnchoredPositionWithBessier(u, e, 200, 0, 100, 200, 1, false)
  T.DoTweenKillAll(u, e, false)
  Host.Frames(3)
  check.near(rect.anchoredPosition, { x = 0, y = 0 })
  T.DoTweenAnchoredPositionWithBessier(u, e, 200, 0, 100, 200, 1, true)
  Host.Frames(2)
  T.DoTweenKillAll(u, e, false)
  Host.Frames(29)
  check.near(rect.localPosition, { x = 100, y = 100 }, 4)
  Host.Frames(35)
  check.near(rect.localPosition, { x = 200, y = 0 })

  T.DoTweenAnchoredPositionWithBessier(u, e, 0, 0, 0, 0, 1, false)
  Host.Frames(3)
  XUI.DestroyUI(u)
  Host.Frames(3)
end)

check.case("authored tweens play when allowed, and complete or rewind regardless", function()
  local u, e, rect = element("Mascot")
  local function at() return { rect.localScale.x, rect.localScale.y } end
  T.PlayTweensOnTransform(u, e)
  Host.Frames(10)
  check.near(at(), { 2, 1 })
  T.CompleteTweensOnTransform(u, e, false)
  check.near(at(), { 2, 3 })
  T.PlayTweensReverseOnTransform(u, e, true)
  Host.Frames(10)
  check.near(at(), { 1, 3 })
  T.StopTweensOnTransform(u, e, true)
  Host.Frames(10)
  check.near(at(), { 1, 1 })
  T.PlayTweensOnTransformById(u, e, "tall", true)
  Host.Frames(10)
  check.near(at(), { 1, 3 })
end)

check.case("a clip shows its frame within the call, and lasts as long as asked", function()
  local u, e, rect = element("Mascot")
  T.PlayAnimation(u, e, "slide", 0.25)
  check.near(rect.localPosition.x, 25)
  T.PlayAnimationWithScale(u, e, "slide", 0.5)
  Host.Frames(15)
  check.near(rect.localPosition.x, 50, 4)
  T.PlayAnimationWithScale(u, e, "slide", 0)
  check.near(rect.localPosition.x, 100)
end)

check.case("a skeleton plays once and then its default, on the other variant only if allowed", function()
  local u, e, rect = element("Mascot")
  local skeleton = rect:Find("Body"):GetComponent(Engine.SkeletonAnimation)
  check.equal({ T.SetLive2dPlayAnim(u, e, "wave", "idle", true, "SkeletonGraphic", false),
    T.SetLive2dPlayAnim(u, e, "wave", "idle", false, "SkeletonAnimation", true),
    T.SetLive2dPlayAnim(u, e, "wave", "idle", true, "SkeletonGraphic", true) }, { 0, 0, 0.5 })
  Host.Frames(35)
  check.equal(skeleton:GetCurrentAnimation(1), "idle")
  check.equal(Gannet.XUITools.SetLive2dPlayAnim(rect, "fly", "idle", true, "SkeletonAnimation", false), 0)
  Host.Frames(1)
  check.equal(skeleton:GetCurrentAnimation(0), "idle")
  T.SetSpineAnimationImmediate(u, e, "wave", true)
  check.equal(skeleton:GetCurrentAnimation(0), "wave")
  Gannet.XUITools.PlaySkerryLive2DAnimList(rect, { "idle TRUE", "wave", "wave true" })
  check.equal(skeleton:GetCurrentAnimation(0), "idle")
end)
