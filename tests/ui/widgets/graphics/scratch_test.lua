local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")

-- A red prize of 200 x 200 units at (100, 100) over a blue cover, and what it has reported.
local function build(maskSize, scale)
  local screen = ui.screen()
  screen:GetComponent(Engine.Canvas).scaleFactor = scale or 1
  ui.image(screen, "Cover", nil, { color = Engine.Color.blue })
  local prize = ui.image(screen, "Prize", { 100, 100, 200, 200 },
    { color = Engine.Color.red, material = Engine.Material.New(Engine.Shader.Find("UI/Scratch")) })
  local card, seen = ui.add(prize, EliminateImage, { graphic = prize }), { goals = 0 }
  Host.Frames(1)
  card:ClearData()
  card:SetPicSize(maskSize, maskSize)
  card:ResetState()
  card:SetFinishMoveCall(function(pattern) seen.pattern, seen.rubbed = pattern, select(2, pattern:gsub("1", "")) end)
  card:SetAllRectCheckRate(0.8, function() seen.goals = seen.goals + 1 end)
  return card, seen
end

local function rub(x, y)
  ui.drag({ x + 1, y }, { x, y })
  ui.up(x, y)
end

check.case("rubbing shows the prize, and the pattern restores it", function()
  local card, seen = build(200)
  rub(150, 120)
  check.equal({ #seen.pattern, seen.rubbed, seen.pattern:find("1") - 1, seen.goals }, { 40000, 100, 45 + 200 * 15, 0 })
  check.pixel(150, 120, "#ff0000")
  check.pixel(160, 120, "#0000ff")
  local saved = seen.pattern

  card:EliminateImageShow()
  Host.Frames(1)
  check.pixel(150, 120, "#0000ff")
  card:SetImageData("x, " .. saved)
  ui.tap(280, 280)
  check.pixel(150, 120, "#ff0000")
  check.equal(seen.pattern:sub(1, 20000), saved:sub(1, 20000))
end)

check.case("the goal ends the press, by the whole mask or by the check area", function()
  local card, seen = build(200)
  card:SetPixelSize(95)
  ui.drag({ 200, 201 }, { 200, 200 }, { 290, 290 })
  ui.up(290, 290)
  check.equal({ seen.goals, seen.rubbed }, { 1, 190 * 190 })

  card, seen = build(200)
  card:SetCheckRect(ui.image(card.transform, "Spot", { 50, 50, 10, 10 }, { raycastTarget = false }), 0.5)
  rub(149, 155)
  check.equal(seen.goals, 0)
  rub(150, 155)
  check.equal(seen.goals, 1)
end)

check.case("a mask of another size than its graphic is covered, rubbed and uncovered whole", function()
  for _, size in ipairs({ 50, 400 }) do
    local card, seen = build(size)
    card:SetPixelSize(20)
    rub(260, 260)
    check.equal(seen.rubbed, size * size // 25)
    check.pixel(260, 260, "#ff0000")
    check.pixel(295, 295, "#0000ff")
    card:EliminateImageHide()
    card:CheckRectEliminateFinish(true)
    check.equal({ seen.rubbed, seen.goals }, { size * size, 1 })
  end
  local card = build(200)
  card:SetPicSize(1e9, 1e9)
  check.raises("larger than", card.ResetState, card)
end)

check.case("on a scaled canvas it is rubbed under the finger", function()
  build(200, 2)
  rub(550, 550)
  check.pixel(550, 550, "#ff0000")
end)
