local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local windows = dofile(os.getenv("GANNET_TESTS") .. "/support/windows.lua")

local Manager, XUI = Gannet.XUIManager, Gannet.XUI
local Layers = Manager.ELayers
local add, open, calls = windows.add, windows.open, windows.calls
local LIFE = "awake onRefresh onVisible onFocus onLoseFocus onDestroy"

local function case(name, body)
  check.case(name, function()
    body()
    windows.reset()
    Host.Frames(1)
  end)
end

local function sorting(window)
  local canvases = window.Behaviour.panels
  return { canvases[1].sortingLayerName, canvases[1].sortingOrder, canvases[2].sortingOrder }
end

local function shown(window) return window.node.uiGameObject.activeSelf end

case("a window is drawn, takes a tap, and goes with its close", function()
  local a = add({ name = "a" }, LIFE .. " playSE OnButton_Ok")
  for _ = 1, 2 do
    check.equal(open(a, 0, 1, "two"), a.node)
    check.equal(calls(), "a.onFocus() a.onVisible() a.awake(1,two)")
    check.equal(XUI.GetUI(a.UI_ID), a.Behaviour)
    windows.tap(a, "Ok")
    check.pixel(360, 640, "#ff0000")
    open(a, 0, 3)
    check.equal(calls(), "a.playSE(20004) a.OnButton_Ok(0) a.onRefresh(3)")
    Manager.Close(a.id)
    check.equal(calls(), "a.onLoseFocus() a.onLoseFocus() a.onDestroy() a.onDestroy()")
    check.equal({ a.UI_ID, a.Behaviour, Manager.IsOpen(a.id), Manager.GetFocusUI() }, { -1, nil, false })
    Host.Frames(1)
    check.pixel(360, 640, "#000000")
  end
end)

case("orders step within a layer, clear sub-windows, and are not applied by a re-open", function()
  local a, b, sub, pop = add({}), add({}), add({}), add({})
  open(a)
  open(b)
  Manager.OpenSubUI(b.id, sub.id, 150, nil)
  open(pop, Layers.POP)
  open(a)
  check.equal({ sorting(a), sorting(b), sorting(sub), sorting(pop) },
    { { "Normal", 50, 57 }, { "Normal", 150, 157 }, { "Normal", 300, 307 }, { "Pop", 350, 357 } })
  check.equal({ b.node.nextNode, a.node.preNode, a.node.nextNode, pop.node.preNode }, { a.node, b.node, pop.node, a.node })
end)

case("the upper window is drawn on top and alone takes input", function()
  local under, over = add({ name = "under" }, "OnButton_Ok"), add({ name = "over" }, "OnButton_Ok")
  open(over, Layers.POP)
  open(under, Layers.BASE)
  windows.child(over, "Ok"):GetComponent(Engine.Image).color = { r = 0, g = 1, b = 0, a = 1 }
  windows.tap(over, "Ok")
  check.pixel(360, 640, "#00ff00")
  check.equal(calls(), "over.OnButton_Ok(0)")
end)

case("a full-screen window hides those below, and its close shows only the focus's heir", function()
  local camera = Engine.GameObject.New("World"):AddComponent(Engine.Camera)
  camera.gameObject.tag = "MainCamera"
  local a, b, toast, full, late = add({}), add({}), add({ type = -1 }), add({ type = 1 }), add({})
  for _, window in ipairs({ a, b, toast, full }) do open(window) end
  open(late, Layers.BASE)
  check.equal({ shown(a), shown(b), shown(toast), shown(late), camera.enabled }, { false, false, false, false, false })
  Manager.Close(late.id)
  Manager.Close(full.id)
  check.equal(Manager.GetFocusUI(), nil, "the lowest window had taken it")
  open(full)
  Manager.Close(full.id)
  check.equal({ shown(a), shown(b), shown(toast), Manager.GetFocusUI() }, { false, true, false, b.node })
  Manager.Close(b.id, true)
  check.equal({ shown(a), a.node.isFocus }, { false, false })
  Engine.Object.Destroy(camera.gameObject)
end)

case("a window without the focus's right takes input in an instance that another has left", function()
  local a, toast = add({}), add({ name = "toast", type = -1 }, "OnButton_Ok")
  local instance = open(a).uiGameObject
  Manager.Close(a.id)
  check.equal(open(toast).uiGameObject, instance)
  windows.tap(toast, "Ok")
  check.equal(calls(), "toast.OnButton_Ok(0)")
end)

case("sub-windows follow their parent and never nest", function()
  local parent, first, second = add({}), add({}), add({ name = "second" }, "onDestroy")
  open(parent)
  Manager.OpenSubUI(parent.id, first.id, 10, nil)
  Manager.OpenSubUI(first.id, second.id, 10, nil)
  check.equal({ second.node.preNode, second.node.siblingOrder }, { parent.node, 70 })
  check.equal(Manager.OpenSubUI(first.id, parent.id, 1, nil), nil)
  check.equal(Manager.OpenSubUI(first.id, first.id, 1, nil), nil)
  first.node:SetUIVisible(false)
  parent.node:SetUIVisible(false)
  check.equal(shown(second), false)
  parent.node:SetUIVisible(true)
  check.equal({ shown(first), shown(second) }, { false, true })

  open(first, Layers.TOP)
  Manager.Close(parent.id)
  check.equal({ first.node.isOpened, first.node.isSubUI, second.node.isOpened }, { true, false, false })
  check.equal(calls(), "second.onDestroy() second.onDestroy()")
end)

case("a focused window that becomes a sub-window hands the focus down", function()
  local parent, a = add({ name = "parent" }), add({ name = "a" })
  open(parent)
  open(a)
  check.equal(Manager.GetFocusUI(), a.node)
  Manager.OpenSubUI(parent.id, a.id, 10, nil)
  check.equal({ Manager.GetFocusUI(), parent.node.isFocus, a.node.isSubUI }, { parent.node, true, true })
  Manager.CloseSubUI(a.id)
  check.equal({ Manager.GetFocusUI(), parent.node.isFocus }, { parent.node, true })
end)

case("a window that a close of them all opens is closed by the next", function()
  local late = add({ name = "late" })
  open(add({ onDestroy = function() open(late) end }))
  Manager.CloseAllUI()
  check.equal(late.node.isOpened, true)
  Manager.CloseAllUI()
  check.equal(late.node.isOpened, false)
end)

case("an open that cannot succeed changes nothing", function()
  local a = add({ name = "a" }, LIFE)
  open(a)
  calls()
  check.equal({ open(a, 8), open(a, -1), Manager.Open(9999, 0, nil), (Manager.IsOpen(9999)) }, { [4] = false })
  check.equal(open(add({ type = 2, template = "NoPanel" })), nil)
  check.equal(open(add({ type = 2, template = "Nowhere" })), nil)
  check.logged("is missing or has no XUI", 2)
  check.logged("Nowhere")
  check.equal({ calls(), shown(a), Manager.GetFocusUI() }, { "", true, a.node })
end)

case("updates reach open windows only", function()
  local a = add({ name = "a" }, "update")
  local brief = add({ name = "brief", awake = function(self) Manager.Close(self.id) end }, "update")
  local closer = add({ update = function() Manager.Close(a.id) end })
  open(brief)
  open(a)
  Host.Frames(2)
  check.equal(calls(), "a.update() a.update()")
  Manager.Close(a.id)
  open(closer)
  open(a)
  Host.Frames(2)
  check.equal(calls(), "")
end)

case("a handler may close its window or destroy its panel in mid-event", function()
  local endings = {
    function(self) Manager.Close(self.id) end,
    function(self) XUI.DestroyUI(self.UI_ID) end,
    function(self) self.Behaviour:DetachScript(true) end,
    function(self) Engine.Object.DestroyImmediate(windows.child(self, "Ok").gameObject) XUI.DestroyUI(self.UI_ID) end,
  }
  for _, moment in ipairs({ "playSE", "OnButton_Ok" }) do
    for _, ending in ipairs(endings) do
      local a = add({ name = "a" }, "OnButton_Ok")
      a[moment] = ending
      open(a)
      windows.tap(a, "Ok")
      check.equal(a.UI_ID, -1)
      Manager.Close(a.id)
    end
  end
end)

case("a window whose panel was destroyed opens anew", function()
  local a = add({ name = "a" }, "awake onRefresh")
  open(a, Layers.POP)
  XUI.DestroyUI(a.UI_ID)
  open(a, Layers.POP)
  check.equal({ calls(), sorting(a) }, { "a.awake() a.awake()", { "Pop", 50, 57 } })
end)

case("a window whose panel was destroyed leaves alone the panel that took its id", function()
  local a, b = add({ name = "a" }), add({ name = "b" }, "OnButton_Ok")
  open(a)
  local id = a.UI_ID
  XUI.DestroyUI(id)
  open(b)
  check.equal(b.UI_ID, id)
  Manager.Close(a.id)
  windows.tap(b, "Ok")
  check.equal(calls(), "b.OnButton_Ok(0)")
end)

case("whatever the tables do from their functions, the chain holds just the open windows", function()
  math.randomseed(7)
  local all, budget = {}, 0
  local function act()
    if budget == 0 then return end
    budget = budget - 1
    local one, other, kind = all[math.random(#all)], all[math.random(#all)], math.random(8)
    if kind <= 3 then open(one, math.random(3))
    elseif kind <= 5 then Manager.OpenSubUI(one.id, other.id, 5, nil)
    else Manager.Close(one.id) end
  end
  for i = 1, 5 do
    local window = { type = i % 4 - 1 }
    for name in (LIFE .. " onEnable onDisable"):gmatch("%S+") do
      window[name] = function(self)
        assert(self == window, name)
        if math.random(3) == 1 then act() end
      end
    end
    all[i] = add(window)
  end
  for round = 1, 1500 do
    budget = math.random(7)
    act()
    local bottoms, tops = 0, 0
    for _, window in ipairs(all) do
      local node, note = window.node, "round " .. round
      check.equal(node.uiGameObject ~= nil, node.isOpened, note)
      check.equal(window.UI_ID or -1, node.UI_Id, note)
      if node.isSubUI then
        check.equal({ node.preNode.isOpened, node.preNode.isSubUI }, { true, false }, note)
      elseif node.isOpened then
        tops, bottoms = 1, bottoms + (node.preNode and 0 or 1)
        assert(not node.nextNode or (node.nextNode.preNode == node and node.nextNode.isOpened), note)
      end
    end
    check.equal(bottoms, tops, "round " .. round)
    local focus = Manager.GetFocusUI()
    assert(not focus or focus.isOpened, "a closed window has the focus in round " .. round)
  end
  budget = 0
  Manager.CloseAllUI()
  for _, window in ipairs(all) do check.equal(window.node.isOpened, false) end
end)

case("a pooled instance starts again as its template", function()
  Gannet.XResManager.ReleaseInfo("Plain")
  local a = add({})
  local instance = open(a).XResObject
  local ok, badge = windows.child(a, "Ok"), a.Behaviour.images[1]
  ok.anchoredPosition, badge.enabled = { x = 30, y = 40 }, true
  XUI.AddUIElement(a.UI_ID, ok.gameObject:AddComponent(Engine.Canvas), "Canvas")
  Manager.Close(a.id)
  check.equal(instance.transform.parent.gameObject, Manager.GetUIRoot())
  check.near(instance.transform.localPosition, { y = 10000 })
  check.equal(open(a).XResObject, instance)
  check.near({ ok.anchoredPosition, instance.transform.localPosition }, { { x = 0, y = 0 }, { x = 0, y = 0, z = 0 } })
  check.equal({ badge.enabled, sorting(a) }, { false, { "Normal", 50, 57 } })

  local root = Manager.GetUIRoot().transform.rect
  instance:SetUIScale(0.5)
  check.near(instance.transform.rect, { width = 2 * root.width, height = 2 * root.height }, 0.1)
  instance:SetCenterLayout(400, 300)
  check.near(instance.transform.rect, { width = 400, height = 300 })
end)
