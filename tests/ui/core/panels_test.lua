local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")

local XUI, Tools, Kind = Gannet.XUI, Gannet.XUITools, Gannet.XUIElementType
local BOX = { 0, 0, 200, 100 }

local function panel(parent) return ui.add(ui.node(parent, "Panel"), XUI) end

check.case("ids are the lowest free ones, and a table follows its panel", function()
  local screen, panels, script = ui.screen(), {}, {}
  for i = 1, 9 do panels[i] = panel(screen) end
  check.equal(panels[9].id, 8)
  XUI.Link(panels[3].gameObject, script, false)
  check.equal(script.UI_ID, 2)
  XUI.DestroyUI(2)
  check.equal({ script.UI_ID, XUI.GetUI(2), XUI.GetUI(-1), XUI.GetUI(99) }, { -1 })
  check.equal(panel(screen).id, 2)

  panels[2].gameObject:SetActive(false)
  XUI.AddChild(0, panels[2])
  check.equal({ XUI.Copy(1), XUI.CopyChild(0, 1), XUI.CopyChild(0, 0) }, { -1, -1, 9 })
  check.equal({ XUI.GetUI(9).transform.parent, XUI.GetUI(9).root }, { screen, panels[1] })
end)

check.case("a panel lets go of its table even when the table's onDestroy raises", function()
  local screen = ui.screen()
  for _, leave in ipairs({
    function(bound) bound:DetachScript(true) end,
    function(bound) bound:AttachScript({}, false) end,
  }) do
    local refused = false
    local function refuseOnce()
      if not refused then
        refused = true
        error("refused")
      end
    end
    local script = { onDestroy = refuseOnce }
    local bound = panel(screen)
    XUI.Link(bound.gameObject, script, false)
    check.raises("refused", leave, bound)
    check.equal({ script.Behaviour, script.UI_ID }, { nil, -1 })
  end
end)

check.case("an element keeps its id, and a destroyed one keeps its slot", function()
  local p = panel(ui.screen())
  local function button(name) return ui.add(ui.image(p, name, BOX), Engine.Button) end
  local first, second = button("First"), button("Second")
  check.equal({ XUI.AddButton(p.id, "First"), XUI.AddUIElement(p.id, second, "Button"), XUI.AddButton(p.id, "First") }, { 0, 1, 0 })
  check.equal(#p.buttons, 8)
  Engine.Object.DestroyImmediate(first.gameObject)
  check.equal(XUI.AddUIElement(p.id, button("Third"), "Button"), 2)
  check.equal(XUI.AddUIElement(p.id, XUI.AddTransform(p.id, ""), "Second", "Image"), 0)
  check.equal(p:GetUIElementById(Kind.Type_Image, 0).name, "Second")
  local localised = second:GetComponent(MultilingualImage)
  localised.imageName = "title"
  Gannet.FastUI.XUIImage.SetSpriteName(p.id, 0, "")
  check.equal(localised.imageName, "title")
  Tools.SetTransformImage(second.transform, "", false)
  check.equal(localised.imageName, "")
  XUI.AddUIElement(p.id, ui.add(ui.node(p, "Label"), Engine.Text), "Text")
  check.equal(p.labels[1]:GetComponent(MultilingualText).fontIndex, 0)
  check.equal({ XUI.AddUIElement(p.id, second, "button"), XUI.AddUIElement(p.id, second, "Text"),
    XUI.AddButton(p.id, "Nobody"), XUI.AddUIElement(p.id, "Second", Kind.Type_Struct) }, { -1, -1, -1, -1 })
end)

check.case("sorting keeps the distances of canvases and effects, and reaches child panels", function()
  local p = panel(ui.screen())
  local child = panel(p)
  local function canvas(owner, order)
    local made = ui.add(ui.node(owner, "Canvas"), Engine.Canvas, { sortingOrder = order })
    XUI.AddUIElement(owner.id, made, "Canvas")
    return made
  end
  local base, upper, inner = canvas(p, 10), canvas(p, 30), canvas(child, 3)
  local sprite = ui.add(ui.node(p, "Glow"), Engine.SpriteRenderer)
  XUI.AddUIElement(p.id, ui.add(sprite, Gannet.UIEffect, { _sortingOrder = 12 }), "Effect")
  XUI.AddChild(p.id, child)
  p:SetLayerNameAndOrder("Pop", 250)
  check.equal({ base.sortingOrder, upper.sortingOrder, inner.sortingOrder, sprite.sortingOrder }, { 250, 270, 250, 252 })
  check.equal({ inner.sortingLayerName, sprite.sortingLayerName }, { "Pop", "Pop" })

  XUI.AddChild(child.id, p)
  check.raises("StackOverflow", p.SetInputEnable, p, false)
  check.raises("StackOverflow", p.SetLayerNameAndOrder, p, "Pop", 1)
end)

check.case("screen adaptation insets the longer side", function()
  local p = panel(ui.screen())
  check.near(XUI.ScreenAdaptation(p.id, true, 720, 1080, false), 100)
  check.near(ui.box(p), { 0, 100, 720, 1080 })
  check.near(XUI.ScreenAdaptation(p.id, true, 480, 1280, true), 120)
  check.near(ui.box(p), { 0, 0, 600, 1280 })
  check.equal(XUI.ScreenAdaptation(p.id, false, 720, 1080, false), 0)
end)

check.case("a safe word is cut early, and never inside a character", function()
  for _, row in ipairs({ { "abcdef", 100, "abcd" }, { "abcdef", 3, "ab" }, { "ab", 10, "" }, { "", 10, "" },
    { "海鸟飞过海", 10, "海鸟" }, { "abcdef", -1, "" } }) do
    check.equal(Tools.GetSafeWord(row[1], row[2]), row[3], row[1])
  end
end)

check.case("a fill animation resizes a plain image, wraps, and ends on its amount", function()
  local image = ui.image(ui.screen(), "Bar", BOX, { fillMethod = Engine.Image.FillMethod.Horizontal })
  local fill = ui.add(image, Gannet.FillImageAnimation)
  for _, row in ipairs({ { 0.5, 100, true }, { 0.25, 50, true }, { 0.0005, 50, false }, { 1.5, 100, true } }) do
    fill:FillAmount(0, row[1], 0)
    check.near({ image.transform.rect.width, image.enabled }, { row[2], row[3] })
  end
  fill:FillAmount(0.2, 0.8, 0.1)
  Host.Frames(10)
  check.near(image.transform.rect.width, 160)
end)

check.case("an amount shown at once does not stop a running fill", function()
  local image = ui.image(ui.screen(), "Gauge", BOX, { type = Engine.Image.Type.Filled })
  local fill = ui.add(image, Gannet.FillImageAnimation)
  fill:FillAmount(0, 1, 1)
  Host.Frames(30)
  fill:FillAmount(0, 0.2, 0)
  check.near(image.fillAmount, 0.2)
  Host.Frames(1)
  check.near(image.fillAmount, 0.5, 0.05)
  Host.Frames(40)
  check.near(image.fillAmount, 1, 0.01)
end)

check.case("a colour animation follows its curve", function()
  local image = ui.image(ui.screen(), "Flash", BOX)
  ui.add(image, Gannet.ColorAnimation):PlayAnimation({ r = 0, g = 0, b = 0, a = 1 }, { r = 1, g = 1, b = 1, a = 1 }, 1)
  Host.Frames(31)
  check.near(image.color, { r = 0.5, a = 1 }, 0.01)
end)

local function chatView()
  local view = ui.node(ui.screen(), "Chat", BOX)
  return ui.add(view, Gannet.ChatScrollRect, { poolTf = ui.node(view, "Pool"), content = ui.node(view, "Content", BOX) })
end

check.case("a chat view makes no items while their template has not been downloaded", function()
  local chat = chatView()
  check.equal({ chat:GetMsgPrefab(), chat.poolTf.childCount }, { nil, 0 })
  check.logged("获取资源chatPrefab失败", 1)
  check.logged("chat.ab", 1)
  Host.Frames(1)
  Gannet.XFile.Copy("remote/chat.ab", Gannet.XFileManager.GetFileOutPackage("chat.ab"))
  Gannet.XFileManager.Add("chat.ab")
  check.equal({ chat:GetMsgPrefab() ~= nil, chat.poolTf.childCount }, { true, 20 })
  chat:ClearAllRes()
end)

check.case("a chat item is placed unseen for a frame, and reused after it is cleared", function()
  local chat = chatView()
  local item = chat:GetMsgPrefab()
  local group, destroyed = item:GetComponent(Engine.CanvasGroup), 0
  XUI.Link(item.gameObject, { onDestroy = function() destroyed = destroyed + 1 end }, false)
  Host.Frames(1)
  check.equal({ item.transform.parent, group.alpha, chat.poolTf.childCount }, { chat.content, 0, 19 })
  Host.Frames(1)
  check.equal({ group.alpha, chat.content.anchoredPosition.y, chat:IsShowNewMsg() }, { 1, -40, false })
  chat:SetShowMsgType(Gannet.ChatScrollRect.ShowType.FormEnd)
  chat:ClearMsgPrefab(5)
  Host.Frames(1)
  check.equal({ destroyed, chat.poolTf.childCount, chat:IsShowNewMsg() }, { 1, 20, true })
  for _ = 1, 21 do chat:GetMsgPrefab() end
  check.equal(chat.poolTf.childCount, 40)
  chat:ClearAllRes()
  check.equal(chat.poolTf.childCount, 0)
end)

check.case("a chat view passes over the items that a script has destroyed", function()
  local chat = chatView()
  local shown = chat:GetMsgPrefab()
  Host.Frames(2)
  local waiting = chat:GetMsgPrefab()
  local placed = chat:GetMsgPrefab()
  Host.Frames(1)
  -- One of each queue, and the oldest idle item.
  for _, item in ipairs({ shown, waiting, chat:GetMsgPrefab(), chat.poolTf:GetChild(1) }) do
    Engine.Object.DestroyImmediate(item.gameObject)
  end
  local live = chat:GetMsgPrefab()
  check.equal(live ~= nil and live.transform.parent, chat.poolTf)
  Host.Frames(2)
  check.equal({ live.transform.parent, placed.transform.parent, chat.content.childCount }, { chat.content, chat.content, 2 })
  chat:ClearMsgPrefab(3)
  check.equal(chat.content.childCount, 0)

  for i = chat.poolTf.childCount - 1, 0, -1 do Engine.Object.DestroyImmediate(chat.poolTf:GetChild(i).gameObject) end
  local taken = chat:GetMsgPrefab()
  check.equal({ taken ~= nil, chat.poolTf.childCount }, { true, 20 })
  Engine.Object.DestroyImmediate(taken.gameObject)
  Engine.Object.DestroyImmediate(chat.poolTf:GetChild(0).gameObject)
  chat:ClearCurUseItem()
  chat:ClearAllRes()
  check.equal(chat.poolTf.childCount, 0)
end)

check.case("an image without a sprite still draws after the atlas manager has started", function()
  Gannet.AtlasManager.Init()
  ui.image(ui.screen(), "Plain", BOX, { color = { r = 1, g = 0, b = 0, a = 1 } })
  Host.Frames(1)
  check.pixel(50, 50, "#ff0000")
end)
