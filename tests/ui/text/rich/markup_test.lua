local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local texts = dofile(os.getenv("GANNET_TESTS") .. "/ui/text/rich/texts.lua")

local EM, SMILE = texts.EM, texts.SMILE

check.case("an image stays transparent until it has both a place and a sprite", function()
  local label = texts.new(chatText)
  label:SetShowText("a[$SMILE]")
  local image = texts.images(label)[1]
  check.equal(image.color.a, 0)
  Host.Until(function()
    check.equal(image.color.a == 1 and image.sprite == nil, false)
    return image.color.a == 1
  end, 20)

  label:SetShowText("[$SMILE]")
  image = texts.images(label)[1]
  check.equal({ image.sprite.name, image.color.a }, { "red", 0 })
end)

texts.loadSprites()

check.case("an emoji is drawn on its placeholder in the first frame, whatever precedes it", function()
  for _, case in ipairs({
    { "ab ", "ab ", "2" },
    { "<color=#ff0>a<color=#0ff>b</color>c</color>", "abc", "3" },
    { "<color=blue><size=40>中</size></color><b></b>", "中", "1" },
    { "<quad image=x size=40 width=1/><Link=go/>", "田go", "3" },
    { "<u>\xff", "<u>\u{fffd}", "4" },
    { "first\n", "", "5", 2 },
  }) do
    for _, class in ipairs({ chatText, SkillText }) do
      local label = texts.new(class)
      label:SetShowText((class == SkillText and case[1]:gsub("<Link=", "<Link1=") or case[1]) .. SMILE)
      Host.Frames(1)
      local image, x = texts.images(label)[1], texts.width(case[2]) + EM / 2
      check.equal(image.name, case[3], case[1])
      check.near(image.transform.localPosition, { x = x, y = texts.line(case[4] or 1) }, 6, case[1])
      check.pixel(math.floor(x), texts.line(case[4] or 1), "#ff0000")
    end
  end
end)

check.case("what chat shows", function()
  local label = texts.new(chatText)
  for _, case in ipairs({
    { "[$SMILE][$NONE]😎", "田[$NONE]😎", 1 },
    { "<Link=a/> <Link=b/>", "a b", 0 },
    { "<quad image=[$SMILE] size=9 width=1/>", "<quad image=田 size=9 width=1/>", 0 },
    { ("字"):rep(999) .. "[$SMILE][$SMILE]", ("字"):rep(999) .. "田", 1 },
  }) do
    label:SetShowText(case[1])
    check.equal({ label.text, #texts.images(label) }, { case[2], case[3] })
  end
  label:SetChangeStringSize(true, 50)
  label:SetShowText("[$SMILE][$SMILE]a[$SMILE]")
  check.equal(label.text, "<size=50>田田</size>a<size=50>田</size>")
  label:SetTextStr("<size=9>[$SMILE]</size>")
  check.equal({ label.text, #texts.images(label) }, { "<size=9>[$SMILE]</size>", 0 })
  label.isRun = false
  label:SetShowText("[$SMILE]")
  check.equal(label.text, "[$SMILE]")
  check.equal(label:GenerateNewByte2(SMILE .. "\xf0\x9f"), "田\xf0\x9f")
end)

-- Each kind of markup text with one image, as { class, markup, fields }. A skill text would shrink to
-- fit, were its smallest size not 39.
local IMAGE_TEXTS = {
  { chatText, "a" .. SMILE }, { SkillText, "a" .. SMILE, { resizeTextMinSize = 39 } }, { ImageText, "a<Image=red>" },
}

check.case("an image is active from the start, and opaque only once placed and loaded", function()
  for _, case in ipairs(IMAGE_TEXTS) do
    for _, cut in ipairs({ false, true }) do
      local label = texts.new(case[1], case[3], { 0, 0, 720, cut and 50 or 400 })
      label:SetShowText(cut and "a\n" .. case[2] or case[2])
      local found = label.gameObject:GetComponentsInChildren(Engine.Image)
      local image = found[1]
      check.equal({ #found, image and image.gameObject.activeSelf, image and image.color.a }, { 1, true, 0 })
      Host.Until(function() return image.sprite end, 20)
      Host.Frames(cut and 30 or 1)
      check.equal({ image.gameObject.activeSelf, image.color.a }, { true, cut and 0 or 1 }, case[2])
    end
    -- Placed, but with no sprite to come.
    local label = texts.new(case[1], case[3])
    label:SetShowText((case[2]:gsub(SMILE, "😿"):gsub("red", "lost")))
    Host.Frames(5)
    check.equal(texts.images(label)[1].color.a, 0, case[2])
    check.logged("：lost")
  end
end)

check.case("of two codes with one character the first gives the sprite", function()
  local config = ChatTextConfigMgr.New()
  for _, code in ipairs({ "A", "B" }) do
    config:SetKeyToByteLs(code, SMILE:byte(1, 4))
    config:SetKeyForImageName(code, "sprite" .. code)
  end
  check.equal(config:GetContainsKey(SMILE), "spriteA")
  config:SetKeyToByteLs("A", ("😎"):byte(1, 4))
  check.equal({ config:GetContainsKey(SMILE), config:GetContainsKey("abc") }, { "spriteB" })
end)

check.case("an image whose line is cut off, at once or later, is not shown", function()
  for _, case in ipairs(IMAGE_TEXTS) do
    local label = texts.new(case[1], case[3], { 0, 0, 720, 50 })
    label:SetShowText("a\n" .. case[2])
    for _, step in ipairs({ { 50, 0 }, { 200, 1 }, { 50, 0 } }) do
      label.transform.sizeDelta = { x = 720, y = step[1] }
      Host.Frames(1)
      check.equal(texts.images(label)[1].color.a, step[2], case[2])
    end
  end
end)

check.case("only the last link of a chat line is live, on each line that it covers", function()
  local label, handler, calls = texts.new(chatText), texts.recorder()
  label:SetLinkOnClickFunc(1, handler, 77, false, "")
  label:SetShowText("<Link=one/> <color=red>[$SMILE]</color> <Link=two\nthree/> end")
  Host.Frames(1)
  check.near(texts.linkOn(label, 1), texts.stretch("one 田 ", "two"), 5)
  check.near(texts.linkOn(label, 2), texts.stretch("", "three"), 5)
  texts.tapAfter("")
  texts.tapAfter("", 2)
  label:SetLinkOnClickFunc(-1, handler, 77, false, "")
  texts.tapAfter("", 2)
  check.equal(calls, { { 77 } })
end)

check.case("a chat link may hold emoji", function()
  for _, sized in ipairs({ false, true }) do
    for _, case in ipairs({
      { "[$SMILE]go", "田go", "" }, { "go[$SMILE]", "go田", "go" }, { "go😀 x", "go田 x", "go" },
    }) do
      local label, handler, calls = texts.new(chatText), texts.recorder()
      label:SetChangeStringSize(sized, EM)
      label:SetLinkOnClickFunc(1, handler, 77, false, "")
      label:SetShowText("a <Link=" .. case[1] .. "/> b")
      Host.Frames(1)
      check.near(texts.linkOn(label, 1), texts.stretch("a ", case[2]), 7, case[1])
      texts.tapAfter("a " .. case[3])
      check.equal(calls, { { 77 } }, case[1])
    end
  end
end)

check.case("a replaced handler is released", function()
  local label, held = texts.new(chatText), setmetatable({}, { __mode = "v" })
  held[1] = function() return label end
  label:SetLinkOnClickFunc(1, held[1], 0, false, "")
  label:SetLinkOnClickFunc(1, print, 0, false, "")
  collectgarbage()
  check.equal(held[1], nil)
end)

check.case("a skill's terms report their reference or their number", function()
  for _, sized in ipairs({ false, true }) do
    local label, handler, calls = texts.new(SkillText), texts.recorder()
    label:SetChangeStringSize(sized, EM)
    label:SetLinkOnClickFunc(1, handler, 5, false, "")
    label:SetShowText(SMILE .. "<Link9=/><color=red><herf=a1>fire</></color> <Link27300702=冰冻/> <Link1=ice/>")
    Host.Frames(1)
    for _, before in ipairs({ "", "田", "田fire ", "田fire 冰冻 " }) do texts.tapAfter(before) end
    check.equal({ #calls, calls[1][1], calls[2][1], calls[3][1], calls[3][3] }, { 3, "a1", 27300702, "a1", 5 })
    check.near(calls[1][2], { x = EM + 10, y = texts.line(1) })
  end
end)

check.case("an image text keeps room for its sprites and counts links without them", function()
  ui_sprite_size_map = { wide = { w = 160, h = 80, s_w = 160, s_h = 80 }, red = { w = 0, h = 0, s_w = 0, s_h = 0 } }
  local label, handler, calls = texts.new(ImageText), texts.recorder()
  label:SetLinkOnClickFunc(1, handler, 0, false, "")
  label:SetShowText("<color=#f00>a</color> b<Image=red><Image=wide> <Link4=go/> <Link5=there/>")
  Host.Frames(1)
  check.equal(label.text, "a b田田 go there")
  local images = texts.images(label)
  check.equal({ #images, images[1].name, images[1].transform.localScale.x }, { 1, "2", 0.5 })
  check.near(images[1].transform.localPosition, { x = texts.width("a b") + EM }, 3)
  check.near(texts.linkOn(label, 1), texts.stretch("a b田田 go ", "there"), 5)
  texts.tapAfter("a b田田 go ")
  check.equal(calls[1][1], 4)

  local size = images[1].transform.sizeDelta
  label:SetVerticesDirty()
  Host.Frames(1)
  check.near(images[1].transform.sizeDelta, { x = size.x, y = size.y })

  label:SetTextStr("abc<Image=wide>")
  Host.Frames(1)
  check.equal(#texts.images(label), 0)
  ui_sprite_size_map = nil
end)

check.case("an image that would be broken moves to the next line, once", function()
  ui_sprite_size_map = { wide = { w = 900, h = 40, s_w = 900, s_h = 40 } }
  local long = ("田"):rep(23)
  for _, case in ipairs({
    { 130, "中文<Image=red>", "中文\n田田" },
    { 130, "中文<Image=red><Image=red>", "中文\n田田\n田田" },
    -- Wider than the line, or with no line to fit at all.
    { 30, "中文<Image=red>", "中文\n田田" },
    { 720, "ab<Image=wide>c", "ab\n" .. long .. "c" },
    { 130, "<Image=wide>", "\n" .. long },
    { 0, "中文<Image=red>", "中文田田" },
  }) do
    local label = texts.new(ImageText, {}, { 0, 0, case[1], 400 })
    label:SetShowText(case[2])
    check.equal(label.text, case[3], case[2])
  end
  ui_sprite_size_map = nil
end)

check.case("an image's run is capped, measured at the size drawn, and given no room when cut off", function()
  local function count(text) return select(2, text:gsub("田", "")) end
  local BEST_FIT = { resizeTextForBestFit = true, resizeTextMinSize = 10, resizeTextMaxSize = 40 }
  ui_sprite_size_map = { wide = { w = 1e6, h = 40, s_w = 1e6, s_h = 40 } }
  local label = texts.new(ImageText)
  label:SetShowText("a<Image=wide>")
  check.equal(count(label.text), 256)
  for _, case in ipairs({
    -- A font size of 0 means the font's own.
    { { fontSize = 0 }, 720, "a<Image=red>", "a田田田田" },
    -- Fitted to 25, the run would be broken.
    { BEST_FIT, 50, "中文中<Image=red>", "中文中\n田田" },
  }) do
    label = texts.new(ImageText, case[1], { 0, 0, case[2], 100 })
    label:SetShowText(case[3])
    check.equal(label.text, case[4], case[3])
  end

  -- Its second line is cut off.
  ui_sprite_size_map = { wide = { w = 900, h = 40, s_w = 900, s_h = 40 } }
  label = texts.new(ImageText, {}, { 0, 0, 720, 100 })
  label:SetShowText("ab<Image=wide>c")
  Host.Frames(3)
  check.equal({ label.text:find("\n田", 1, true), texts.images(label)[1].color.a }, { 3, 0 })
  ui_sprite_size_map = nil
end)

check.case("a best fit of one size draws at it, and a new one whose largest is below its smallest draws nothing", function()
  local middle = Engine.TextAnchor.MiddleCenter
  for _, case in ipairs({
    { SkillText, 24, 24, true }, { SkillText, 30, 20, false },
    { LinkImageText, 24, 24, true }, { LinkImageText, 30, 20, false },
  }) do
    local label = texts.new(case[1], {
      alignment = middle, resizeTextForBestFit = true, resizeTextMinSize = case[2], resizeTextMaxSize = case[3],
    })
    if case[1] == SkillText then label:SetShowText("■") else label.text = "■" end
    Host.Frames(1)
    local note = ("%s from %d to %d"):format(case[1] == SkillText and "skill" or "link", case[2], case[3])
    check.equal({ check.color(360, 200).g > 0.5, check.color(367, 200).g > 0.5 }, { case[4], false }, note)
  end
end)

check.case("a best fit whose largest is below its smallest keeps what it laid out last", function()
  for _, class in ipairs({ SkillText, ShrinkText }) do
    local label = texts.new(class, {
      alignment = Engine.TextAnchor.MiddleCenter, resizeTextForBestFit = true, resizeTextMinSize = 20, resizeTextMaxSize = 30,
    })
    local function show(text)
      if class == SkillText then label:SetShowText(text) else label.text = text end
      Host.Frames(1)
      -- Whether the middle of the text is ink, and the lines counted.
      return { check.color(360, 200).g > 0.5, class == ShrinkText and label.VisibleLines or nil }
    end
    local name = class == SkillText and "skill" or "shrink"
    check.equal(show("■"), { true, class == ShrinkText and 1 or nil }, name)
    label.resizeTextMaxSize = 10
    -- Its middle line is empty.
    check.equal(show("■\n\n■"), { true, class == ShrinkText and 1 or nil }, name)
    label.resizeTextMaxSize = 30
    check.equal(show("■\n\n■"), { false, class == ShrinkText and 3 or nil }, name)
  end
end)

check.case("a shrinking text counts the lines of every build, one without glyphs too", function()
  local label = texts.new(ShrinkText, { resizeTextForBestFit = true, resizeTextMinSize = 20, resizeTextMaxSize = 30 })
  local counts = {}
  for _, text in ipairs({ "a\nb\nc", "", "a\nb\nc", " \n " }) do
    label.text = text
    Host.Frames(1)
    counts[#counts + 1] = label.VisibleLines
  end
  check.equal(counts, { 3, 1, 3, 2 })
end)
