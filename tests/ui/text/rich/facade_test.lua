local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local texts = dofile(os.getenv("GANNET_TESTS") .. "/ui/text/rich/texts.lua")

local XUIText, ui = Gannet.FastUI.XUIText, texts.ui

texts.loadSprites()
local WORDS = { [12] = "<color=red>see more</color>", [15] = "{0} of {1}", [20] = "Go <Link=here/>", [21] = "Read " }
MultilingualMgr.Instance:SetLuaTable({ nativeGetString = function(key) return WORDS[key] end })

check.case("a link text underlines the first place of its first link", function()
  local label, handler, calls = texts.new(LinkText), texts.recorder()
  local id = texts.panel(label)
  XUIText.SetLinkTextLuaFunc(id, 0, handler)
  XUIText.SetText(id, 0, "top\n<color=red><b>Go</b></color> <Link=he re/> <Link=now/>")
  Host.Frames(1)
  check.near(texts.linkOn(label, 2), texts.stretch("<b>Go</b> ", "he re"), 5)
  texts.tapAfter("", 2)
  texts.tapAfter("Go ", 2)
  check.equal(calls, { {} })

  XUIText.SetText(id, 0, "top\n<color=red><b>Go</b></color> he re <Link=now/>")
  Host.Frames(1)
  check.near(texts.linkOn(label, 2), texts.stretch("<b>Go</b> he re ", "now"), 5)
end)

check.case("a translated link is appended once, and is the end of the text", function()
  local label, handler, calls = texts.new(MultilingualLinkText), texts.recorder()
  local id = texts.panel(label)
  XUIText.SetLinkStrInfo(id, 0, 12, 4, handler, 9, false, "")
  XUIText.LinkText(id, 0, "Read ")
  label:AddLinkStr()
  Host.Frames(1)
  check.equal(label.text, "Read <color=red>see more</color>")
  check.near(texts.linkOn(label, 1), texts.stretch("Read ", "see more"), 5)
  texts.tapAfter("Read ")
  check.equal(calls, { { 9 } })
end)

check.case("a translated link that the box cuts off is not underlined", function()
  local label, handler = texts.new(MultilingualLinkText), texts.recorder()
  local id = texts.panel(label)
  XUIText.SetLinkStrInfo(id, 0, 12, 4, handler, 9, false, "")
  XUIText.LinkText(id, 0, "1\n2\n3\n4\n5\n6\n7\n8\nRead ")
  label:AddLinkStr()
  Host.Frames(1)
  local stretches = {}
  for line = 1, 8 do stretches[line] = texts.linkOn(label, line) end
  check.equal(stretches, {})
end)

check.case("a negative link key lets go of the click function", function()
  local id = texts.panel(texts.new(MultilingualLinkText))
  local held = setmetatable({}, { __mode = "v" })
  for _, key in ipairs({ 12, -1 }) do
    held[key] = function() end
    XUIText.SetLinkStrInfo(id, 0, key, 4, held[key], 9, false, "")
  end
  collectgarbage()
  collectgarbage()
  check.equal({ held[12] ~= nil, held[-1] }, { false, nil })
end)

check.case("a translation keeps its link on both kinds of link text", function()
  for class, case in pairs({
    [LinkText] = { 20, "Go here", "Go ", "here" },
    [MultilingualLinkText] = { 21, "Read <color=red>see more</color>", "Read ", "see more" },
  }) do
    local label = texts.new(class, class == MultilingualLinkText and { linkKey = 12 } or {})
    ui.add(label, MultilingualText)
    XUIText.SetMultilingualKey(texts.panel(label), 0, case[1])
    MultilingualMgr.Instance:SwitchLanguage(1)
    Host.Frames(1)
    check.equal(label.text, case[2])
    check.near(texts.linkOn(label, 1), texts.stretch(case[3], case[4]), 5)
  end
end)

check.case("markers become quad tags in one pass", function()
  local label = texts.new(LinkImageText, { fontSize = 24 })
  ui_sprite_size_map = { coin = { w = 40, h = 32 }, flat = { w = 9, h = 0 } }
  local function tag(name, size, width)
    return ("<color=#00000000><quad image=%s size=%s width=%s/></color>"):format(name, size, width)
  end
  for _, case in ipairs({
    { "a [#coin] b", true, "a " .. tag("coin", 30, "1.250") .. " b" },
    { "[#coin][#flat]", false, tag("coin", 32, "1.250") .. tag("flat", 24, "1.000") },
    { "[#[#a][#b]", false, tag("[#a", 24, "1.000") .. tag("b", 24, "1.000") },
    { "[#]", false, "[#]" },
    { "\xff[#flat]", false, "\u{FFFD}" .. tag("flat", 24, "1.000") },
  }) do
    check.equal(XUIText.ParseLinkImageText(label, case[1], case[2]), case[3])
  end
  ui_sprite_size_map = nil
end)

check.case("quad images follow links and tags, and are pooled", function()
  local label = texts.new(LinkImageText)
  local id, handler, calls = texts.panel(label), texts.recorder()
  XUIText.SetHyperTextOnClick(id, 0, handler)
  XUIText.SetLinkImageText(id, 0, "<a href=home>go\nhome</a> [#red]<b>x</b>[#wide]")
  Host.Frames(1)
  local images = texts.images(label)
  check.pixel(math.floor(texts.width("home ") + 20), texts.line(2), "#ff0000")
  check.near(images[2].transform.sizeDelta, { x = 40, y = 20 })
  check.near(label.preferredWidth, texts.width("home 田<b>x</b>田"), 1)
  texts.tapAfter("")
  texts.tapAfter("ho", 2)
  texts.tapAfter("hom", 1)
  check.equal(calls, { { "home" }, { "home" } })

  XUIText.SetLinkImageText(id, 0, ("\n"):rep(20) .. "[#wide]")
  Host.Frames(1)
  check.equal({ #texts.images(label), images[1].sprite.name, images[1].transform.localPosition.x }, { 2, "wide", -100000 })
  check.equal({ images[2].enabled, images[2].sprite, images[2]:GetComponent("ImageNode") }, { false })
end)

check.case("a link image text asks for a missing sprite once per text", function()
  local label = texts.new(LinkImageText)
  local id = texts.panel(label)
  XUIText.SetLinkImageText(id, 0, "a[#lost]")
  Host.Frames(1)
  check.logged("lost", 1)
  for _ = 1, 3 do
    label:SetVerticesDirty()
    Host.Frames(2)
  end
  check.equal(#check.logged("lost", 0), 0)
  XUIText.SetLinkImageText(id, 0, "b[#lost]")
  Host.Frames(1)
  check.logged("lost", 1)
end)

check.case("a link image text makes no images while inactive or without rich text", function()
  local label = texts.new(LinkImageText)
  label.gameObject:SetActive(false)
  XUIText.SetLinkImageText(texts.panel(label), 0, "a[#red]")
  Host.Frames(1)
  check.equal(#texts.images(label), 0)
  label.gameObject:SetActive(true)
  Host.Frames(1)
  check.equal(#texts.images(label), 1)

  label = texts.new(LinkImageText, { supportRichText = false })
  XUIText.SetLinkImageText(texts.panel(label), 0, "a[#red]")
  Host.Frames(1)
  check.equal(#texts.images(label), 0)
end)

check.case("a link image text's images move with a new layout of the same text", function()
  local label = texts.new(LinkImageText)
  XUIText.SetLinkImageText(texts.panel(label), 0, "abc[#red]")
  Host.Frames(1)
  local image = texts.images(label)[1].transform
  local left = image.localPosition.x
  label.alignment = Engine.TextAnchor.UpperRight
  Host.Frames(1)
  check.near(image.localPosition.x - left, 720 - texts.width("abc田"), 2)
end)

check.case("a held press repeats until the finger leaves", function()
  local label = texts.new(LinkImageText, { text = "hold" })
  ui.tap(20, 900)
  local phases = {}
  XUIText.SetHyperTextOnPress(texts.panel(label), 0, 0.5, 0.11, function(phase) phases[#phases + 1] = phase end)
  Host.Frames(1)
  ui.down(20, 380)
  Host.Frames(48)
  ui.move(20, 900)
  Host.Frames(30)
  ui.up(20, 900)
  check.equal(phases, { 0, 1, 1, 1, 3, 2 })
end)

check.case("the front image is made once, and placed by the alignment", function()
  local label = texts.new(Engine.Text, { text = "中文", alignment = Engine.TextAnchor.MiddleCenter })
  local id = texts.panel(label)
  XUIText.PutImageFront(id, 0, "red")
  check.near(texts.images(label)[1].transform.anchoredPosition, { x = 28 - (48 + 30) / 2, y = 0 }, 0.01)
  XUIText.PutImageFront(id, 0, "wide")
  check.equal({ label.text, #texts.images(label), texts.images(label)[1].sprite.name }, { "      中文", 1, "wide" })
  XUIText.ClearAddedImage(id, 0)
  check.equal(#texts.images(label), 0)
end)

check.case("format parameters, and a text that no longer follows its key", function()
  local three, more = XUIText.CreateFormatParam(false, 3), XUIText.CreateFormatParam(false, "ten")
  for _, case in ipairs({
    { 15, { three, more }, "3 of ten" }, { 15, {}, "{0} of {1}" }, { 0, { three }, "" },
    { -1, { three }, "3" }, { -1, { three, more }, "" },
  }) do
    check.equal(XUIText.GetFormatParamString(case[1], case[2]), case[3])
  end
  local label = texts.new(Engine.Text)
  ui.add(label, MultilingualText)
  local id = texts.panel(label)
  XUIText.FormatSetMultilingualKey(id, 0, 15, { three, more })
  check.equal(XUIText.GetText(id, 0), "3 of ten")
  XUIText.SetText(id, 0, "mine")
  MultilingualMgr.Instance:SwitchLanguage(2)
  check.equal(XUIText.GetText(id, 0), "mine")
  check.equal({ XUIText.GetSubStringByIndex("中文ab", 3), XUIText.GetSubStringByIndex("中文ab", 5) }, { "中文a", "" })
end)

check.case("stopping tweens completes the text's but misses its alpha's", function()
  local label = texts.new(Engine.Text)
  local id = texts.panel(label)
  XUIText.TweenText(id, 0, "written", 5)
  XUIText.TweenAlpha(id, 0, 0, 1, 1)
  XUIText.StopTween(id, 0, true)
  Host.Frames(30)
  check.equal(label.text, "written")
  check.near(label.color.a, 0.5, 0.05)
end)

check.case("a typewriter shows a character a step, and stops a step after the last", function()
  local id = texts.panel(texts.new(Engine.Text))
  check.near(XUIText.SetTypewriter(id, 0, "a中bc", 0.09), 0.36, 1e-5)
  local seen = {}
  for _ = 1, 5 do
    Host.Frames(#seen == 0 and 2 or 6)
    seen[#seen + 1] = XUIText.GetText(id, 0) .. (XUIText.GetTypewriterIsRuning(id, 0) and "..." or "")
  end
  check.equal(seen, { "a...", "a中...", "a中b...", "a中bc...", "a中bc" })
end)

check.case("an outline is drawn around the ink, in its colour or grey", function()
  local label = texts.new(Engine.Text, { text = "■", fontSize = 200 })
  local outline = ui.add(label, TextOutline, { m_OutlineWidth = 6 })
  XUIText.SetTextOutLineColor(texts.panel(label), 0, "#ff0000")
  Host.Frames(1)
  local left = 0
  while check.color(left, 280).g < 0.5 do left = left + 1 end
  check.pixel(left + 10, 280, "#ffffff")
  check.pixel(left - 4, 280, "#ff0000")
  check.pixel(left - 9, 280, "#000000")
  outline:SetGray(true)
  Host.Frames(1)
  check.pixel(left - 4, 280, "#4c4c4c")
  outline.enabled = false
  Host.Frames(1)
  check.pixel(left - 4, 280, "#000000")
end)

check.case("what a setter changes in a drawn text shows in the next frame", function()
  local function pixel(case, x, y, expected)
    local ok, message = pcall(check.pixel, x, y, expected)
    if not ok then error(case .. ": " .. message, 2) end
  end
  -- The left edge of the ink of a line, found from the left.
  local function edge(y)
    local x = 0
    while x < 719 and check.color(x, y).g < 0.5 and check.color(x, y).r < 0.5 do x = x + 1 end
    return x
  end
  -- What changes, the text's class, its set-up, the change, where to look from the left edge of its
  -- ink, and the colour there before and after the change.
  for _, case in ipairs({
    { "a chat link's outline", chatText, function(label) label:SetShowText("<Link=■/>") end,
      function(id) XUIText.SetLinkStrInfo(id, 0, 1, 2, nil, 0, true, "#ff0000") end, -2, "#000000", "#ff0000" },
    { "an image text's link outline", ImageText, function(label) label:SetShowText("<Link1=■/>") end,
      function(id) XUIText.SetLinkStrInfo(id, 0, 1, 2, nil, 0, true, "#ff0000") end, -2, "#000000", "#ff0000" },
    { "an outline's colour", Engine.Text, function(label)
        label.text = "■"
        ui.add(label, TextOutline, { m_OutlineWidth = 6, m_OutlineColor = { r = 0, g = 0, b = 1, a = 1 } })
      end, function(id) XUIText.SetTextOutLineColor(id, 0, "#ff0000") end, -4, "#0000ff", "#ff0000" },
    { "a gradient's colours", Engine.Text, function(label)
        label.text = "■"
        local gradient = ui.add(label, Gradient)
        gradient.bottomColor = gradient.topColor
      end, function(id) XUIText.SetTextGradientColor(id, 0, "#ff0000", "#ff0000") end, 10, "#ffffff", "#ff0000" },
    { "an outline's width", Engine.Text, function(label)
        label.text = "■"
        ui.add(label, TextOutline, { m_OutlineWidth = 2, m_OutlineColor = { r = 0, g = 0, b = 1, a = 1 } })
      end, function(_, label) label:GetComponent(TextOutline).m_OutlineWidth = 8 end, -5, "#000000", "#0000ff" },
    { "a link text's hiding all but its link", MultilingualLinkText, function(label) label.text = "■" end,
      function(_, label) label.linkOutLine = true end, 10, "#ffffff", "#000000" },
  }) do
    local label = texts.new(case[2], { fontSize = 200 })
    local id = texts.panel(label)
    case[3](label)
    Host.Frames(1)
    local left = edge(280)
    pixel(case[1], left + case[5], 280, case[6])
    case[4](id, label)
    Host.Frames(1)
    pixel(case[1], left + case[5], 280, case[7])
  end

  local label = texts.new(MultilingualLinkText)
  local id = texts.panel(label)
  label.text = "Read see more"
  Host.Frames(1)
  check.equal(texts.linkOn(label, 1), nil)
  XUIText.SetLinkStrInfo(id, 0, 12, 4, nil, 9, false, "")
  Host.Frames(1)
  check.near(texts.linkOn(label, 1), texts.stretch("Read ", "see more"), 5)
end)
