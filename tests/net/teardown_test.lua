local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local peer = dofile(os.getenv("GANNET_TESTS") .. "/net/peer.lua")

local function frame(payload) return string.pack(">s2", payload) end

-- More frames than one receive takes, sent without waiting, so that the socket's thread is still
-- cutting them when the caller goes on.
local FLOOD = frame("first") .. string.rep(frame(("x"):rep(1000)), 3000)

local function flooded()
  local server, port = peer.listen()
  local net, heard = peer.module()
  net:ConnectServer("127.0.0.1", port)
  local client = peer.accept(server)
  peer.wait(function() return heard[1] end)
  client:settimeout(0)
  client:send(FLOOD)
  peer.wait(function() return heard[2] end)
  return net, heard, client, server, port
end

check.case("a module closed, unregistered or collected in mid-read hears nothing more", function()
  for _, case in ipairs({
    { "closed", function(net) net:CloseNet() end },
    { "disconnected", function(net) net:DisconnectServer() end },
    { "unregistered", function(net) net:Unregister() end },
    { "collected", function(net)
      net:Unregister()
      collectgarbage()
      collectgarbage()
    end },
  }) do
    local net, heard = flooded()
    case[2](net)
    local count = #heard
    peer.settle()
    check.equal(#heard, count, case[1])
    net:Unregister()
  end
end)

check.case("a connect in mid-read drops the old frames and hears only the new connection", function()
  local net, heard, _, server, port = flooded()
  net:ConnectServer("127.0.0.1", port)
  local count = #heard
  local second = peer.accept(server)
  peer.wait(function() return #heard > count end)
  second:send(frame("fresh"))
  peer.wait(function() return heard[count + 2] end)
  peer.settle()
  check.equal({ table.unpack(heard, count + 1) }, { "<ok>", "fresh" })
  net:Unregister()
end)

check.case("a handler may close or drop its module while frames are queued behind it", function()
  for _, drop in ipairs({ false, true }) do
    local server, port = peer.listen()
    local net = peer.module()
    local calls = 0
    function OnNetworkReceived()
      calls = calls + 1
      if drop then
        net:Unregister()
        net = nil
        collectgarbage()
      else
        net:CloseNet()
      end
    end
    net:ConnectServer("127.0.0.1", port)
    local client = peer.accept(server)
    client:settimeout(0)
    client:send(FLOOD)
    peer.wait(function() return calls > 0 end)
    peer.settle()
    check.equal(calls, 1)
    if net then net:Unregister() end
  end
end)

check.case("a module whose connect is under way may be closed or dropped", function()
  local port, keep = peer.stalled()
  local nets = {}
  for i = 1, 3 do
    local net, heard = peer.module()
    net:ConnectServer("127.0.0.1", port)
    nets[i] = { net, heard }
  end
  Host.Frames(2)
  nets[1][1]:CloseNet()
  nets[2][1]:Unregister()
  nets[2] = nil
  collectgarbage()
  peer.settle()
  check.equal(nets[1][2], {})
  nets[3][1]:Unregister()
  keep = nil
end)

-- The Lua state closes, and the game quits, while frames pour in, a connect is under way and a web
-- request waits for its answer.
local net = flooded()
local port, keep = peer.stalled()
peer.module():ConnectServer("127.0.0.1", port)
local silent, silentPort = peer.listen()
local www = Gannet.XWebRequest.CreateRequest("http://127.0.0.1:" .. silentPort .. "/", function() end)
www:Register()
www:Get()
Host.Frames(1)
Engine.Object.DestroyImmediate(Gannet.XApp.rootGameObject)
