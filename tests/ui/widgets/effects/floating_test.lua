local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local stage = dofile(os.getenv("GANNET_TESTS") .. "/support/stage.lua")
local newPanel, ui = dofile(os.getenv("GANNET_TESTS") .. "/ui/widgets/effects/panel.lua")
local Bars, Texts = Gannet.FastUI.XUIHeadbar, Gannet.FastUI.XUIAnimationText

local screen, id = newPanel()
local panel = screen:GetComponent(Gannet.XUI)
local unit = Engine.GameObject.New("Unit").transform
local template = Engine.Resources.Load("Bar")
Gannet.XAssetBundleManager.Load("art.ab")

check.case("bars take free ids, undo their unit's scale, and come back from the pool", function()
  Bars.SetHp(id, 0, 1)
  check.logged(("无法找到headbars控件uiId:%d, itemId:0"):format(id), 1)
  unit.localScale = stage.vec(2, 2, 2)
  for expected = 0, 2 do check.equal(Bars.CreateHeadbar(id, template, unit, 1.5), expected) end
  check.equal({ #panel.headbars, Bars.CreateHeadbar(id, nil, unit, 0) }, { 9, -1 })
  stage.remove(panel.headbars[2])
  check.equal(Bars.CreatePvpPlayerBeat(id, Engine.Resources.Load("Beat"), unit, 0), 1)

  local bar = panel.headbars[1].transform
  Host.Frames(1)
  check.near(bar, { localPosition = { y = 1.5 }, localScale = { x = 0.5 } })
  Bars.SetHeadType(id, 0, 0)
  Bars.SetHp(id, 0, 0.2)
  Bars.Remove(id, 0)
  check.equal({ bar.parent.name, bar.gameObject.activeSelf }, { "_PoolRoot", false })
  Bars.ResetHeadbar(id, 0, unit, 0)
  check.equal({ bar.localScale.x, stage.child(bar, "Root/monster/Hp/Fg", Engine.Image).fillAmount }, { 1, 1 })
  unit.localScale = stage.vec(1, 1, 1)
end)

check.case("a head type keeps the parts that it lacks", function()
  local bar = panel.headbars[1]
  local function shown(path) return stage.child(bar, "Root/" .. path).gameObject.activeSelf end
  Bars.SetHeadType(id, 0, 2)
  check.equal({ shown("monster"), shown("npc"), shown("npc/Icon/State") }, { false, true, false })
  Bars.SetName(id, 0, "Cook")
  Bars.SetTitleName(id, 0, "Galley")
  Bars.SetTitleIcon(id, 0, "red")
  Bars.SetTitleState(id, 0, 0)
  Bars.SetNameActive(id, 0, true)
  check.equal({
    stage.child(bar, "Root/npc/Name", Engine.TextMesh).text, stage.child(bar, "Root/npc/Icon/Name", Engine.TextMesh).text,
    bar.mTitleIcon.sprite.name, shown("npc/Icon/State"), shown("monster/Hp/light"),
  }, { "Cook", "Galley", "red", true, true })
  Bars.SetNameActiveInPvp(id, 0, true)
  Bars.SetHeadType(id, 0, 5)
  check.equal({ shown("npc"), shown("monster/Hp/light") }, { false, false })
  check.raises("NullReference", function() ui.add(ui.node(screen, "Bare"), HeadBar):SetHeadType(0) end)
end)

local camera = stage.camera()
camera.gameObject.tag = "MainCamera"

check.case("a bar shrinks near the camera, and a beat hides in time", function()
  for distance, scale in pairs({ [0.2] = 0.1, [3] = 2.7 / 5.2 * 0.9 + 0.1, [6] = 1 }) do
    unit.position = stage.vec(0, 0, distance - 10)
    Host.Frames(1)
    check.near(panel.headbars[1].transform.localScale.y, scale)
  end
  Bars.ShowPvpPlayerBeat(id, 1, 0.5)
  Host.Frames(29)
  check.equal(panel.headbars[2].root.activeSelf, true)
  Host.Frames(3)
  check.equal(panel.headbars[2].root.activeSelf, false)
end)

local function addPool(fields)
  local pool = ui.add(ui.node(screen, "Pool"), AnimationText, fields)
  pool.label = ui.add(ui.node(pool, "Label", { 0, 0, 200, 50 }), Engine.Text)
  pool.label.gameObject:SetActive(false)
  return pool, Gannet.XUI.AddUIElement(id, pool, "AnimationText")
end

check.case("twenty texts float at most, and their objects are used again", function()
  local pool, item = addPool({ offsetCurveY = Engine.AnimationCurve.Linear(0, 0, 1, 120) })
  for index = 1, 21 do Texts.Create(id, item, tostring(index), Engine.Color.red, 2, "red") end
  check.equal(pool.transform.childCount, 21)
  Host.Frames(30)
  local text = stage.child(pool, "0", Engine.Text)
  local icon = text.transform:GetChild(0)
  check.near(text, { color = { r = 1, g = 0, a = 0.926 }, transform = { localPosition = { y = 60 }, localScale = { x = 2 } } }, 0.01)
  check.near(icon, { localScale = { x = 0.5 }, localPosition = { x = -(text.preferredWidth + 4) / 2 } })

  stage.remove(stage.child(pool, "7"))
  Host.Frames(32)
  check.equal(text.gameObject.activeSelf, false)
  Texts.Create(id, item, "again", 1, "")
  check.equal({ text.text, text.color.g, icon.gameObject.activeSelf, pool.transform.childCount }, { "again", 1, false, 20 })
end)

check.case("a text used again takes the template's gradient again", function()
  local pool, item = addPool({})
  local white, blue = Engine.Color32.New(255, 255, 255, 255), Engine.Color32.New(0, 0, 255, 255)
  ui.add(pool.label, Gradient, { topColor = white, bottomColor = blue })
  Texts.Create(id, item, "red", Engine.Color.red, Engine.Color.red, 1, "")
  local gradient = stage.child(pool, "0", Gradient)
  check.near({ gradient.topColor.g, gradient.bottomColor.b }, { 0, 0 })
  Host.Frames(70)
  Texts.Create(id, item, "plain", 1, "")
  check.near({ gradient.topColor.g, gradient.bottomColor.b }, { 255, 255 })
end)

check.case("a copy follows its unit and drifts outwards", function()
  local eye = stage.camera()
  ui.set(screen:GetComponent(Engine.Canvas), { renderMode = Engine.RenderMode.ScreenSpaceCamera, worldCamera = eye })
  local _, item = addPool({ autoCurveX = true })
  unit.position = stage.vec(-2, 1, 0)
  local copy = Texts.Add(id, item, true, unit, 2)
  local pool = Texts.GetAnimationText(id, copy)
  local follower = pool:GetComponent(Follow3DTarget)
  Host.Frames(1)
  check.near(pool.transform.localPosition, { x = -200, y = 300 }, 0.1)
  Texts.Create(id, copy, "hit", 1, "")
  check.equal({ pool.name, follower.isInScreen, pool.offsetCurveX:Evaluate(1) }, { "PoolUnit", true, -30 })

  Texts.SetAnimationTextEnable(id, copy, true)
  unit.position = stage.vec(4, 0, 0)
  Host.Frames(1)
  check.near(pool.transform.localPosition.x, -200, 0.1)
  Texts.ChangeTargetAndHeight(id, copy, unit, 0)
  check.near(follower:GetCacheTransLocalPosition(), { x = 400, y = 0 }, 0.1)
  check.equal(follower.isInScreen, false)
  Texts.RemoveAnimationText(id, copy)
  check.equal(Texts.Add(id, item, false, nil, 0), copy)
end)
