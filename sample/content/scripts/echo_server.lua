-- Stands in for the game's server: on loopback, it sends one client's bytes back to it.
local socket = require("socket.core")

-- Gives the port that it listens on.
return function()
  local server = assert(socket.tcp4())
  assert(server:bind("127.0.0.1", 0) and server:listen(1) and server:settimeout(0))
  Engine.StartCoroutine(function()
    local client
    repeat
      Engine.WaitFrames(1)
      client = server:accept()
    until client
    server:close()
    client:settimeout(0)
    repeat
      local bytes, problem, partial = client:receive(4096)
      client:send(bytes or partial)
      Engine.WaitFrames(1)
    until problem == "closed"
    client:close()
  end)
  return math.tointeger(tonumber((select(2, server:getsockname()))))
end
