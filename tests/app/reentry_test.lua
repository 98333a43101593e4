-- Callbacks that tear down, restart or change what is calling them, as careless game code does.
local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local peer = dofile(os.getenv("GANNET_TESTS") .. "/net/peer.lua")
local reel = dofile(os.getenv("GANNET_TESTS") .. "/ui/widgets/lists/reel.lua")
local GameObject, Object, Tweens = Engine.GameObject, Engine.Object, Engine.Tweens

local function node() return GameObject.New("Node").transform end

check.case("a tween's callbacks may kill, finish, restart or destroy it and its target", function()
  local near = { x = 5, y = 0, z = 0 }
  for round = 1, 8 do
    local target, tween = node(), nil
    local actions = {
      function() Tweens.Kill(nil) Tweens.Kill(target) end,
      function() Object.DestroyImmediate(target.gameObject) end,
      function() tween:Kill() end,
      function() tween:Complete() end,
      function() tween:Restart() end,
      function() for _ = 1, 20 do Tweens.LocalMove(node(), near, 0.01) end end,
      function() Tweens.Kill(target, true) end,
      function() tween:Rewind() tween:PlayBackwards() tween:Restart(true, 0.5) end,
    }
    tween = Tweens.LocalMove(target, near, 0.05):SetAutoKill(round % 2 == 0)
      :OnComplete(actions[round]):OnUpdate(actions[round % 8 + 1])
  end
  local target = node()
  local sequence = Tweens.NewSequence()
  sequence:Append(Tweens.LocalMove(target, near, 0.02):OnComplete(function()
    sequence:Kill()
    Object.DestroyImmediate(target.gameObject)
  end))
  sequence:AppendCallback(function() sequence:Complete() end)
  sequence:OnComplete(function() sequence:Restart() end)
  local again
  again = Tweens.Value(0, 1, 0.05, function() end):SetAutoKill(false)
    :OnComplete(function() again:Restart() again:Complete() end)
  again:Complete()
  Host.Frames(10)
  check.logged("stack overflow")
  Tweens.Kill(nil)
end)

check.case("a list's fill may refill, clear, resize or destroy the list", function()
  local actions = {
    function(panel) panel.call("RefillCells", 3) end,
    function(panel) panel.call("RefillCells", 90) end,
    function(_, list) Object.DestroyImmediate(list.gameObject) end,
    function(_, list) Object.DestroyImmediate(list.content.gameObject) end,
    function(_, list) Object.DestroyImmediate(list.poolNode.gameObject) end,
    function(_, list) Object.DestroyImmediate(list.content:GetChild(0).gameObject) end,
    function(panel, list) list.totalCount = 0 panel.call("RefillCells", 0) end,
    function(panel, list) list.totalCount = -5 panel.call("RefreshCells") end,
    function(panel) Gannet.XUI.DestroyUI(panel.UI_ID) end,
    function(panel) panel.call("ClearCells") end,
    function(_, list) list.gameObject:SetActive(false) end,
    function(panel) panel.call("SnapToElement", 50) panel.call("RefillCellsFromEnd", 100) end,
    function(panel) panel.call("SetVerticalNormalizedPosition", 0 / 0) panel.call("NextPage") end,
  }
  for _, action in ipairs(actions) do
    local panel, list = reel.new({}, { totalCount = 100 })
    local root, busy = list.transform.parent.parent.gameObject, false
    panel.onFill = function()
      if not busy then
        busy = true
        action(panel, list)
        busy = false
      end
    end
    panel.call("RefillCells", 0)
    if not Engine.IsNull(list) then
      reel.ui.drag({ 300, 400 }, { 300, 415 })
      for step = 1, 10 do reel.ui.move(300, 415 + 40 * step) end
      reel.ui.up(300, 815)
    end
    Host.Frames(30)
    Object.DestroyImmediate(root)
    Host.Frames(1)
  end
end)

check.case("a scripted component's hooks may destroy, move, copy and rebind anything", function()
  local hooks = { "awake", "start", "onEnable", "onDisable", "onDestroy" }
  local calls = 0
  local function meddle(self, object, family)
    local other = family[math.random(#family)]
    local moves = {
      function() Object.DestroyImmediate(object) end,
      function() Object.Destroy(object) end,
      function() object:SetActive(not object.activeSelf) end,
      function() object.transform:SetParent(other.transform) end,
      function() Object.DestroyImmediate(other) end,
      function() Gannet.XBehaviour.Link(object, {}, true) end,
      function() self.Behaviour:DetachScript(true) end,
      function() family[#family + 1] = Object.Instantiate(object) end,
      function() object:AddComponent(Engine.RectTransform) end,
      function() Object.DestroyImmediate(self.Behaviour) end,
      function() for _, each in ipairs(family) do each:SetActive(false) end end,
      function()
        local child = GameObject.New("Child")
        child.transform:SetParent(object.transform)
        Gannet.XBehaviour.Link(child, self, true)
        family[#family + 1] = child
      end,
      function() Object.DestroyImmediate(object.transform.parent.gameObject) end,
      collectgarbage,
    }
    moves[math.random(#moves)]()
  end
  math.randomseed(3)
  for _ = 1, 200 do
    local family, budget = {}, 12
    for i = 1, 6 do
      family[i] = GameObject.New("Member")
      if i > 1 then family[i].transform:SetParent(family[math.random(i - 1)].transform) end
    end
    for _, object in ipairs(family) do
      local script = {}
      for _, hook in ipairs(hooks) do
        script[hook] = function(self)
          if budget > 0 then
            budget, calls = budget - 1, calls + 1
            pcall(meddle, self, object, family)
          end
        end
      end
      pcall(Gannet.XBehaviour.Link, object, script, true)
    end
    Host.Frames(1)
    for _, object in ipairs(family) do Object.DestroyImmediate(object) end
  end
  assert(calls > 1000, calls)
end)

check.case("a network handler may close, reconnect or unregister its connection", function()
  local function frame(payload) return string.pack(">s2", payload) end
  for _, case in ipairs({
    { function(net) net:Unregister() end, 2 },
    { function(net) net:CloseNet() end, 2 },
    { function(net) net:DisconnectServer() net:ConnectServer("127.0.0.1", 1) end, 2 },
    { function(net) net:Unregister() net:Register() end, 2 },
    { function(net) net:Send(("x"):rep(1000)) net:Send("") end, 4 },
    { function() Gannet.XObject.ClearAll() end, 2 },
    { function() collectgarbage() end, 4 },
  }) do
    local server, port = peer.listen()
    local net, heard = peer.module()
    net:ConnectServer("127.0.0.1", port)
    local client = peer.accept(server)
    peer.wait(function() return heard[1] end)
    local count = 0
    function OnNetworkReceived()
      count = count + 1
      if count == 2 then case[1](net) end
    end
    net.mIsConnectOK = true -- fetches the handler again
    Host.Frames(1)
    client:send(frame("a") .. frame("b") .. frame("c") .. frame("d"))
    peer.wait(function() return count >= case[2] end)
    peer.settle()
    check.equal(count, case[2])
    pcall(net.Unregister, net)
    client:close()
    server:close()
    Host.Frames(2)
  end
end)

check.case("listeners may empty or refill the list that is calling them", function()
  local button = GameObject.New("Button"):AddComponent(Engine.Button)
  local heard = {}
  local function second() heard[#heard + 1] = "second" end
  button.onClick:AddListener(function()
    heard[#heard + 1] = "first"
    button.onClick:RemoveAllListeners()
    button.onClick:AddListener(function() heard[#heard + 1] = "added" end)
  end)
  button.onClick:AddListener(second)
  button.onClick:Invoke()
  button.onClick:Invoke()
  check.equal(heard, { "first", "second", "added" })

  local bus, log = Gannet.XEventManager, {}
  bus.AddListener(720, "a", function()
    log[#log + 1] = "a"
    bus.RemoveAllListeners(720)
    bus.AddListener(720, "c", function() log[#log + 1] = "c" end)
  end)
  bus.AddListener(720, "b", function() log[#log + 1] = "b" end)
  bus.PostEvent(720)
  bus.PostEvent(720)
  check.equal(log, { "a", "c" })
end)
