local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")

local function blackScreen()
  local screen = ui.screen()
  ui.image(screen, "Paper", nil, { color = Engine.Color.black })
  return screen
end

local function label(parent, class, box, text)
  return ui.add(ui.node(parent, "Label", box), class, { text = text, fontSize = 20 })
end

-- The leftmost and the rightmost lit column in a band of the screen.
local function ink(bottom, height)
  local shot = Engine.Texture2D.New(400, height)
  shot:ReadPixels(nil, { x = 0, y = bottom, width = 400, height = height })
  local first, last
  for x = 0, 399 do
    for y = 0, height - 1 do
      if shot:GetPixel(x, y).r > 0.3 then first, last = first or x, x end
    end
  end
  return { first, last }
end

check.case("gradients run from the bottom to the top, and only the new one sets the alpha", function()
  local screen = blackScreen()
  local colors = { TopColor = Engine.Color32.New(255, 0, 0, 0), BottomColor = Engine.Color32.New(0, 0, 255, 255) }
  ui.add(ui.image(screen, "Whole", { 0, 0, 50, 200 }), Gradient, colors)
  ui.add(ui.image(screen, "Quads", { 100, 0, 50, 200 }), NewGradient, colors)
  ui.add(ui.image(screen, "Flat", { 200, 0, 50, 0 }), Gradient, colors)
  Host.Frames(1)
  check.pixel(25, 50, "#4000bf")
  check.pixel(25, 199, "#ff0000")
  check.pixel(125, 100, "#400040")
  check.pixel(125, 199, "#000000")
end)

check.case("a switcher goes by index or by name", function()
  local function sprite(name)
    return ui.set(Engine.Sprite.Create(Engine.Texture2D.New(1, 1), { x = 0, y = 0, width = 1, height = 1 }), { name = name })
  end
  local image = ui.image(ui.screen(), "Icon")
  local switcher = ui.add(image, ImageSwitcher, { target = image, extraSprties = { sprite("one"), sprite("two") } })
  for _, step in ipairs({
    { "defualtSprite", sprite("plain"), "plain" }, { "spriteIndex", 2, "two" }, { "spriteIndex", 3, "two" },
    { "spriteIndex", -1, "two" }, { "spriteIndex", 0, "plain" }, { "spriteName", "one", "one" }, { "spriteName", "?", "" },
  }) do
    switcher[step[1]] = step[2]
    check.equal(switcher.spriteName, step[3])
  end
end)

check.case("a long line starts at its end, scrolls to its start and back, and stays in its box", function()
  local screen = blackScreen()
  local text = ui.set(label(screen, ScrollableText, { 100, 100, 100, 30 }, ("田"):rep(8)), { mSpeed = 160, mMarginRange = 0.2 })
  Host.Frames(50)
  check.near(ink(100, 30), { 100, 178 }, 5)
  Host.Frames(70)
  check.near(ink(100, 30), { 122, 197 }, 5)
  Host.Frames(100)
  check.near(ink(100, 30), { 100, 178 }, 5)

  local window = ui.node(screen, "Window", { 250, 100, 60, 30 })
  ui.add(window, Engine.RectMask2D)
  text.transform:SetParent(window, false)
  text.transform.anchoredPosition = { x = 20, y = 0 }
  Host.Frames(1)
  check.near(ink(100, 30), { 270, 309 }, 5)
  text.text = "田"
  Host.Frames(1)
  check.near(ink(100, 30), { 272, 288 }, 2)
end)

check.case("punctuation takes a character down with it, and nothing else is broken", function()
  local text = label(blackScreen(), Engine.Text, { 0, 100, 105, 100 }, "")
  ui.add(text, TextSymbolWrap)
  for _, case in ipairs({
    { "田田\n，田" },
    { "田\n田，，，，，田" },
    { "田，，，，，田" },
    { "田田田田<color=red>田</color>！", "田田田田<color=red>\n田</color>！" },
    { "田田田田田！田田田。", "田田田田\n田！田田\n田。" },
    { "田田田田田！", "田田田田\n田！" },
  }) do
    text.text = case[1]
    Host.Frames(12)
    check.equal(text.text, case[2] or case[1])
  end
  check.near(ink(182, 18), { 2, 93 }, 2)
  text.text = "田田田田"
  Host.Frames(1)
  check.near(ink(182, 18), { 2, 78 }, 2)
end)

check.case("web textures stay pending", function()
  local loader = WebGLTextureLoader.Instance
  loader:LoadFromWeb("a.png", error)
  loader:LoadFromWeb("a.png", error)
  Host.Frames(3)
  check.equal(WebGLTextureLoader._getUrl("a.png"), Gannet.XPath.streamingAssetsPath .. "/a.png")
  Engine.Object.DestroyImmediate(loader.gameObject)
  check.equal(WebGLTextureLoader.Instance.name, "WebGLTextureLoader")
end)
