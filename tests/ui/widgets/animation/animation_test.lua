local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")

check.case("frames follow the mask, and their sprites come at native size", function()
  local image = ui.image(ui.screen(), "Spark", { 0, 0, 50, 50 })
  local animation, shown = ui.add(image, FrameAnimation), {}
  animation:Init("spark{0}", 0, 3, 0, false, function(frame) shown[#shown + 1] = image.enabled and frame end, 5)
  animation:Play()
  Host.Until(function() return not animation.isPlaying and image.sprite and image.sprite.name == "spark2" end, 20)
  check.equal({ shown, animation.frame, image.transform.sizeDelta.x }, { { 0, false, 2, false }, -1, 6 })
  animation:Stop(true, true)
  check.equal({ shown[5], shown[6], animation.frame }, { false, 0, 0 })
end)

check.case("steps overshoot the end, one in an update, and an error does not stop them", function()
  local animation = ui.add(ui.image(ui.screen(), "Spark"), FrameAnimation)
  local shown = {}
  local function note(frame)
    shown[#shown + 1] = frame or "end"
    assert(frame ~= 6, "bad frame")
  end
  for _, case in ipairs({ { true, { 0, 3, 6, 9, 12, 0, 3 } }, { false, { 0, 3, 6, 9, 12, "end" } } }) do
    shown = {}
    animation:Init("spark0", 0, 10, 1000, case[1], note, 3, note)
    animation:Play()
    Host.Frames(6)
    check.equal(shown, case[2])
    check.logged("bad frame", 1)
  end
end)

check.case("each motion starts and ends where it should", function()
  local read = {
    alpha = function(node) return node:GetComponent(Engine.CanvasGroup).alpha end,
    width = function(node) return node.localScale.x end,
    height = function(node) return node.localScale.y end,
    x = function(node) return node.anchoredPosition.x end,
  }
  for _, case in ipairs({
    { { 100, true }, "alpha", 0, 1 },
    { { 100, false }, "alpha", 1, 0 },
    { { 101, true, 0.5, 0, 0 }, "alpha", 0.5, 0 },
    { { 200, true }, "width", 0, 1 },
    { { 201, false }, "height", 1, 0 },
    { { 201, false }, "width", 1, 1 },
    { { 301, true, 30, 0, 0 }, "x", 70, 100 },
    { { 301, false, 30, 0, 0 }, "x", 100, 100 },
  }) do
    local node = ui.node(ui.screen(), "Node", { 100, 0, 10, 10 })
    UIAnimAttach.AnimAttach(node.gameObject, table.unpack(case[1]))
    check.near(read[case[2]](node), case[3])
    Host.Frames(35)
    check.near(read[case[2]](node), case[4])
  end
  check.equal(UIAnimAttach.AnimAttach(ui.screen().gameObject, 7, true), nil)
end)

check.case("a sequence plays joined motions together and appended ones after them", function()
  local node = ui.node(ui.screen(), "Node", { 100, 0, 10, 10 })
  local function attach(sequence, how, ...)
    return UIAnimAttach.SequenceAttach(sequence, UIAnimAttach.AnimAttach(node.gameObject, ...), how)
  end
  attach(attach(attach(nil, 1, 205, true), 2, 101, true, 0, 1, 0.3), 1, 301, false, 30, 0, 0)
  Host.Frames(9)
  check.near({ node.localScale.x, node:GetComponent(Engine.CanvasGroup).alpha, node.anchoredPosition.x }, { 1.1, 0.5, 100 }, 0.01)
  Host.Frames(24)
  check.near({ node.localScale.x, node.anchoredPosition.x }, { 1, 77.5 }, 0.01)

  local tween = ui.set(UIAnimAttach.DOTweenAnimationCreate(node.gameObject), { property = "localScale", endValue = { 2, 2, 2 }, duration = 0.05 })
  Host.Frames(6)
  check.equal({ Engine.IsNull(tween), node.localScale.x }, { true, 2 })
end)

check.case("a number rolls in whole steps between its exact ends, and a new roll replaces it", function()
  local text = ui.add(ui.node(ui.screen(), "Gold"), Engine.Text)
  local number = ui.add(text, JumpNumber, { text = text })
  number:ShowJumpNumber("old ", 0, 9, 5, 0)
  number:ShowJumpNumber("x", 1.5, 101.5, 0.5, 0.1)
  Host.Frames(3)
  check.equal(text.text, "x1.5")
  Host.Frames(17)
  check.near(tonumber(text.text:match("^x(%d+)$")), 50, 5)
  Host.Frames(25)
  check.equal(text.text, "x101.5")
end)

check.case("notices show their parts above the windows, and go", function()
  local screen = ui.screen()
  local function notice(class, parts)
    local node = ui.node(screen, "Notice")
    local pop = ui.add(node, class, { canvas = ui.add(node, Engine.Canvas) })
    for name, kind in pairs(parts) do
      local part = ui.node(node, name)
      pop[name] = kind and ui.add(part, kind) or part
      part.gameObject:SetActive(false)
    end
    return pop
  end
  local pop = notice(NotablePop, { label = Engine.Text, image = Engine.Image })
  pop:NotableShowImage(7, "spark3")
  Host.Until(function() return pop.image.gameObject.activeSelf end, 20)
  pop:NotableShow(8, "Hello")
  check.equal({ pop:GetOrder(), pop.label.text, pop.image.gameObject.activeSelf, pop.image.transform.sizeDelta.x }, { 8, "Hello", false, 7 })

  local power = notice(NotablePopPowerChange, { powerText = Engine.Text, downPowerChangText = Engine.Text, downBg = false, downArrow = false, upBg = false })
  power:SetPowerChangeData(3, "90", false, "-10")
  local exp = ui.add(screen, NotablePopExpChange)
  exp:Initiate(1, 5, 1)
  exp:DoTweenFloat()
  Host.Frames(145)
  check.equal({ power.canvas.sortingLayerName, power.downPowerChangText.text, power.downBg.gameObject.activeSelf, power.upBg.gameObject.activeSelf },
    { "LabelMessage", "-10", true, false })
  check.equal({ exp.nowExpValue, exp.isDone }, { 5, true })
  Host.Frames(10)
  check.equal(Engine.IsNull(power), true)
  Host.Frames(60)
  check.equal(Engine.IsNull(pop), true)
end)

check.case("a video shows while it plays, reports its end, and plays again", function()
  -- It lasts one second, and its upper half is red at first.
  Gannet.XFile.Copy(os.getenv("GANNET_TESTS") .. "/world/media/content/resources/builtin.mp4", XVideoLoad.MakeURL("film"))
  local picture = ui.add(ui.node(ui.screen(), "Film", { 0, 0, 100, 100 }), Engine.RawImage)
  ui.add(picture, Engine.VideoPlayer, { playOnAwake = false })
  local video, ends = ui.add(picture, VideoImage, { videaUrl = "film" }), 0
  for run = 1, 2 do
    video:Play(function() ends = ends + 1 end)
    check.equal(picture.enabled, false)
    Host.Until(function() return picture.enabled end, 20)
    check.pixel(50, 90, "#ff0000", 12)
    Host.Until(function() return not video.isPlaying end, 20)
    check.equal({ ends, picture.enabled }, { run, false })
  end
end)
