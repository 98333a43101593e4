-- The other end of a connection, on loopback and in this process. It blocks only while bytes that
-- have been sent are on their way.
local socket = require("socket.core")
local peer = {}

-- Gives the listening socket and its port, or nothing when the address cannot be bound.
function peer.listen(address)
  address = address or "127.0.0.1"
  local server = address:find(":") and socket.tcp6() or socket.tcp4()
  if server and server:bind(address, 0) and server:listen(256) then
    server:settimeout(60)
    return server, math.tointeger(tonumber((select(2, server:getsockname()))))
  end
end

-- A listener whose backlog is full, so that a connect to it stays under way. Gives its port and
-- what must be kept alive for as long as the connect is to stay pending.
function peer.stalled()
  local server = assert(socket.tcp4())
  assert(server:bind("127.0.0.1", 0) and server:listen(0))
  local port = math.tointeger(tonumber((select(2, server:getsockname()))))
  local fillers = {}
  for i = 1, 4 do
    fillers[i] = socket.tcp4()
    fillers[i]:settimeout(0)
    fillers[i]:connect("127.0.0.1", port)
  end
  return port, { server, fillers }
end

function peer.accept(server)
  local client = assert(server:accept())
  client:settimeout(60)
  client:setoption("tcp-nodelay", true)
  return client
end

function peer.wait(condition)
  Host.Until(condition, 60)
end

-- Long enough for whatever is not supposed to come.
function peer.settle()
  for _ = 1, 5 do
    socket.sleep(0.004)
    Host.Frames(1)
  end
end

-- A registered network module, and the list of all that Lua hears from it.
function peer.module()
  local net, heard = Gannet.XNetwork.New(), {}
  function OnNetworkReceived(buffer, length) heard[#heard + 1] = buffer:sub(1, length) end
  net:Register()
  net:AttachScript({
    onConnectOK = function() heard[#heard + 1] = "<ok>" end,
    onConnectError = function(_, text) heard[#heard + 1] = "<" .. text .. ">" end,
  }, false)
  return net, heard
end

return peer
