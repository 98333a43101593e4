local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")

-- A view of 200 x 400 at the screen's corner, onto content 1000 high that hangs from its top.
local function list(fields)
  local view = ui.add(ui.image(ui.screen(), "List", { 0, 0, 200, 400 }), Engine.ScrollRect, { horizontal = false })
  view.viewport = ui.node(view, "Viewport")
  view.content = ui.node(view.viewport, "Content", { 0, 0, 100, 1000 })
  ui.set(view.content, { anchorMin = { x = 0, y = 1 }, anchorMax = { x = 0, y = 1 }, pivot = { x = 0, y = 1 } })
  ui.set(view, fields)
  Host.Frames(1)
  return view
end

local function scrolled(view)
  return view.content.anchoredPosition.y
end

check.case("content follows the finger, coasts, and then rests in silence", function()
  local view = list()
  local heard = ui.record(view.onValueChanged)
  ui.drag({ 50, 100 }, { 50, 110 }, { 60, 120 }, { 70, 130 })
  check.near(view.content.anchoredPosition, { x = 0, y = 20 })
  check.near(heard[#heard], { x = 0, y = 1 - 20 / 600 })
  ui.up(70, 130)
  local speed = view.velocity.y
  assert(speed > 100)
  Host.Frames(60)
  check.near(view.velocity.y, speed * 0.135, 0.1)
  Host.Frames(120)
  local notices = #heard
  Host.Frames(5)
  check.equal({ view.velocity.y, #heard }, { 0, notices })
  assert(scrolled(view) > 60)
end)

check.case("an edge is elastic, hard or absent", function()
  local Movement = Engine.MovementType
  for movement, pulled in pairs({ [Movement.Elastic] = { -400 * (1 - 1 / 1.55), 0 },
    [Movement.Clamped] = { 0, 0 }, [Movement.Unrestricted] = { -400, -400 } }) do
    local view = list({ movementType = movement, inertia = false })
    view.transform.anchoredPosition = { x = 0, y = 500 }
    ui.drag({ 50, 800 }, { 50, 780 }, { 50, 380 })
    check.near(scrolled(view), pulled[1], 0.01)
    ui.up(50, 380)
    Host.Frames(90)
    check.near(scrolled(view), pulled[2], 0.01)
  end
end)

check.case("a spring comes to rest, though rounding leaves the content a little off its edge", function()
  -- Content 1000.3 high ends at a fraction, and the last steps of the spring are too small to move
  -- it, while they still find it off the edge.
  local view = list()
  view.content.sizeDelta = { x = 100, y = 1000.3 }
  for _, pulled in ipairs({ -137.37, 733.77 }) do
    view.content.anchoredPosition = { x = 0, y = pulled }
    Host.Frames(120)
    check.near(view.velocity, { x = 0, y = 0 }, 0, pulled)
    check.near(scrolled(view), pulled < 0 and 0 or 600.3, 0.001)
  end
end)

check.case("the bar and the content follow each other, and a hidden bar gives its room back", function()
  local view = list({ verticalScrollbarSpacing = 5,
    verticalScrollbarVisibility = Engine.ScrollbarVisibility.AutoHideAndExpandViewport })
  local bar = ui.add(ui.image(view, "Bar", { 180, 0, 20, 400 }), Engine.Scrollbar,
    { direction = Engine.TrackDirection.BottomToTop })
  bar.handleRect = ui.image(bar, "Handle").transform
  view.verticalScrollbar = bar
  Host.Frames(1)
  check.near({ ui.box(bar.handleRect), ui.box(view.viewport) }, { { 0, 240, 20, 160 }, { 0, 0, 175, 400 } })
  ui.drag({ 190, 380 }, { 190, 260 })
  ui.up(190, 260)
  check.near(scrolled(view), 300, 0.01)
  view.verticalNormalizedPosition = 0
  Host.Frames(1)
  check.near({ scrolled(view), bar.value }, { 600, 0 }, 0.01)

  view.content.sizeDelta = { x = 100, y = 300 }
  Host.Frames(90)
  check.equal(bar.gameObject.activeSelf, false)
  check.near({ scrolled(view), view.viewport.rect.width }, { 0, 200 }, 0.01)
end)

check.case("a view whose content goes in the middle of a drag stays quiet", function()
  local view = list()
  view.onValueChanged:AddListener(function() Engine.Object.DestroyImmediate(view.viewport.gameObject) end)
  ui.drag({ 50, 100 }, { 50, 120 }, { 50, 140 }, { 50, 160 })
  ui.up(50, 160)
  check.equal(view.content, nil)
  check.near(view.normalizedPosition, { x = 0, y = 0 })
end)

check.case("a clamped view put past its edge comes back at rest", function()
  local view = list({ movementType = Engine.MovementType.Clamped })
  view.content.anchoredPosition = { x = 0, y = -50 }
  Host.Frames(1)
  check.near(scrolled(view), 0, 0.01)
end)

check.case("a view switched off in mid-drag is no longer dragged, and springs back", function()
  local view = list()
  ui.drag({ 50, 300 }, { 50, 280 }, { 50, 200 })
  view.enabled = false
  view.enabled = true
  check.equal(view.isDragging, false)
  Host.Frames(90)
  check.near(scrolled(view), 0, 0.01)
  ui.up(50, 200)
end)
