local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local peer = dofile(os.getenv("GANNET_TESTS") .. "/net/peer.lua")
local socket = require("socket.core")

local function frame(payload) return string.pack(">s2", payload) end

local function connect(address, host)
  local server, port = peer.listen(address)
  local net, heard = peer.module()
  net:ConnectServer(host or address or "127.0.0.1", port)
  local client = peer.accept(server)
  peer.wait(function() return heard[1] end)
  check.equal(table.remove(heard), "<ok>")
  return net, heard, client, server
end

for _, address in ipairs({ "127.0.0.1", "::1" }) do
  check.case("frames split at any byte arrive whole and in order over " .. address, function()
    if not peer.listen(address) then return print("this machine has no " .. address) end
    local net, heard, client = connect(address)
    local bytes, expected = frame("ahoy") .. frame("") .. frame("a\0b"), {}
    for cut = 1, #bytes do
      client:send(bytes:sub(1, cut))
      socket.sleep(0.002)
      client:send(bytes:sub(cut + 1))
      table.move({ "ahoy", "", "a\0b" }, 1, 3, #expected + 1, expected)
    end
    peer.wait(function() return #heard >= #expected end)
    check.equal(heard, expected)
    net:Unregister()
  end)
end

check.case("a greeting that arrives before the first update follows the connect notice", function()
  local server, port = peer.listen()
  local net, heard = peer.module()
  net:ConnectServer("127.0.0.1", port)
  local client = peer.accept(server)
  client:send(frame("welcome"))
  socket.sleep(0.05)
  peer.wait(function() return heard[2] end)
  check.equal(heard, { "<ok>", "welcome" })
  net:Unregister()
end)

check.case("Send prefixes each payload, and refuses one that the prefix cannot count", function()
  Gannet.XNetwork.New():Send("nobody is listening")
  local net, _, client = connect()
  net:Send(("x"):rep(65535))
  check.raises("too long", net.Send, net, ("y"):rep(65536))
  net:Send("")
  net:Send("end")
  check.equal(client:receive(65537 + 2 + 5), "\255\255" .. ("x"):rep(65535) .. "\0\0\0\3end")
  net:Unregister()
end)

check.case("a handler's error spares the frames behind it, and a disconnect drops them", function()
  local net, heard, client = connect()
  local record = OnNetworkReceived
  function OnNetworkReceived(buffer, length)
    record(buffer, length)
    if heard[#heard] == "bad" then error("cannot decode") end
    if heard[#heard] == "bye" then net:DisconnectServer() end
  end
  net.mIsConnectOK = true -- fetches the handler again
  Host.Frames(1)
  client:send(frame("bad") .. frame("good") .. frame("bye") .. frame("late"))
  peer.wait(function() return not net:IsConnected() end)
  peer.settle()
  check.equal(heard, { "<ok>", "bad", "good", "bye" })
  check.logged("cannot decode", 1)
  net:Unregister()
end)

check.case("a peer that sends faster than the game reads is held back and loses nothing", function()
  local net, heard, client = connect()
  local numbers = {}
  function OnNetworkReceived(buffer, length)
    numbers[#numbers + 1] = string.unpack(">I4", buffer)
    assert(length == 60000)
  end
  net.mIsConnectOK = true -- fetches the handler again
  Host.Frames(1)
  -- Without a frame in between, nothing is read: what the peer can send is what the buffers hold.
  client:settimeout(0)
  local count, sent, pending, started = 0, 0, "", socket.gettime()
  while socket.gettime() - started < 1 do
    if pending == "" then
      count = count + 1
      pending = frame(string.pack(">I4", count) .. ("x"):rep(59996))
    end
    local last, _, partial = client:send(pending)
    sent = sent + (last or partial)
    pending = pending:sub((last or partial) + 1)
  end
  assert(sent < 64 << 20, ("the peer sent %.0f bytes"):format(sent))
  peer.wait(function()
    local last, _, partial = client:send(pending)
    pending = pending:sub((last or partial) + 1)
    return #numbers == count
  end)
  for i, number in ipairs(numbers) do assert(number == i, number) end
  check.equal(heard, { "<ok>" })
  net:Unregister()
end)

check.case("the end of the stream is reported once, after the last frames", function()
  local net, heard, client = connect()
  net:SetSocketIsErrorReceived(true)
  client:send(frame("last") .. "\0\9cut")
  client:close()
  peer.wait(function() return heard[2] end)
  peer.settle()
  check.equal(heard, { "last", "<socket was disconnected!!>" })
  check.logged("socket was disconnected!!", 1)
  check.raises("SocketException", function()
    while true do net:Send("into a closed pipe") end
  end)
  net:Unregister()
end)

check.case("a reset is reported once by its name, and Lua can connect again", function()
  local net, heard, client, server = connect()
  client:send("\0\9stale")
  client:setoption("linger", { on = true, timeout = 0 })
  client:close()
  peer.wait(function() return heard[1] end)
  net:ReConnectServer()
  local second = peer.accept(server)
  peer.wait(function() return heard[2] end)
  second:send(frame("fresh"))
  peer.wait(function() return heard[3] end)
  check.equal(heard, { "<ECONNRESET>", "<ok>", "fresh" })
  check.logged("connect error!!ECONNRESET", 1)
  net:Unregister()
end)

check.case("a connection that cannot be made goes to onConnectError", function()
  local closed = socket.tcp4()
  closed:bind("127.0.0.1", 0)
  local port = math.tointeger(tonumber((select(2, closed:getsockname()))))
  for _, case in ipairs({
    { "127.0.0.1", port, "<Connection refused>" },
    { "", port, "<no address for ''>" },
    { "127.0.0.1", 70000, "<invalid port: 70000>" },
  }) do
    local net, heard = peer.module()
    net:ConnectServer(case[1], case[2])
    peer.wait(function() return heard[1] end)
    check.equal(heard, { case[3] })
    check.equal(net:IsConnected(), false)
    net:Unregister()
  end
end)

check.case("host names are resolved", function()
  local address = Gannet.XNetwork.GetIpV6("localhost")
  assert(address == "127.0.0.1" or address == "::1", address)
  connect(address, "localhost"):Unregister()
end)

check.case("only the last of many quick attempts is heard of", function()
  local server, port = peer.listen()
  local net, heard = peer.module()
  for attempt = 1, 60 do
    net:ConnectServer("127.0.0.1", port)
    if attempt % 3 == 1 then net:DisconnectServer() end
  end
  peer.wait(function() return heard[1] end)
  peer.settle()
  check.equal(heard, { "<ok>" })
  net:Unregister()
  server:close()
end)

check.case("only native message creators are accepted", function()
  local net, heard, client = connect()
  assert(not pcall(net.SetMessageCreator, net, function() end))
  assert(not pcall(function() Gannet.XSocket.New().mErrorCall = print end))
  net:SetMessageCreator(Gannet.XMessageBase.Create)
  net:SetMessageCreator(Gannet.LuaMessageExample.create)
  client:send(frame("") .. frame("plain"))
  peer.wait(function() return heard[1] end)
  check.equal(heard, { "plain" })
  net:Unregister()
end)

check.case("the deep trace stays inside short payloads", function()
  Gannet.XConfig.isDebugNetWorkInDeep = true
  local net, heard, client = connect()
  client:send(frame("a") .. frame("\0\0\0\1\2\7\8"))
  peer.wait(function() return heard[2] end)
  net:Unregister()
  Host.Frames(1)
  Gannet.XConfig.isDebugNetWorkInDeep = false
  check.logged("msgId = 0 bytes = ", 1)
  check.logged("msgId = 258 bytes = 7,8,", 1)
end)

check.case("the trace switches can be flipped while frames arrive", function()
  local net, heard, client = connect()
  local expected = {}
  for round = 1, 40 do
    local on = round % 2 == 0
    Gannet.XConfig.isDebugNetWork, Gannet.XConfig.isDebugNetWorkInDeep = on, on
    expected[round] = ("%06d"):format(round)
    -- A frame cut in two keeps the socket's thread reading the switches for the partial frame.
    local bytes = frame(expected[round])
    client:send(bytes:sub(1, 3))
    Host.Frames(1)
    client:send(bytes:sub(4))
  end
  peer.wait(function() return #heard == #expected end)
  Gannet.XConfig.isDebugNetWork, Gannet.XConfig.isDebugNetWorkInDeep = false, false
  check.equal(heard, expected)
  net:Unregister()
end)

check.case("with the 4-byte prefix long frames pass and a negative one ends the stream", function()
  local net, heard, client = connect()
  net:MessageUseIntSize()
  net:Send(("z"):rep(300))
  check.equal(client:receive(304):sub(1, 4), "\0\0\1\44")
  local long = ("0123456789"):rep(500000)
  client:send(string.pack(">s4i4s4", long, -5, "unreachable"))
  peer.wait(function() return heard[2] end)
  peer.settle()
  assert(table.remove(heard, 1) == long)
  check.equal(heard, { "<invalid frame length: -5>" })
  check.logged("invalid frame length", 1)
  net:Unregister()
end)

check.case("with the 4-byte prefix a trickle is cut right, and a hostile prefix is heard of", function()
  local net, heard, client = connect()
  for byte in string.pack(">s4s4s4", "ab", "", "xyz"):gmatch(".") do
    client:send(byte)
    socket.sleep(0.001)
  end
  peer.wait(function() return heard[3] end)
  check.equal(heard, { "ab", "", "xyz" })
  net:Unregister()
  for _, case in ipairs({
    { "\128\0\0\0", "<invalid frame length: -2147483648>" },
    { "\255\255\255\255", "<invalid frame length: -1>" },
    { "\127\255\255\255" .. ("x"):rep(100000), "<socket was disconnected!!>" },
  }) do
    net, heard, client = connect()
    client:send(case[1])
    client:close()
    peer.wait(function() return heard[1] end)
    peer.settle()
    check.equal(heard, { case[2] })
    net:Unregister()
  end
  check.logged("invalid frame length", 2)
  check.logged("socket was disconnected!!", 1)
end)

check.case("a peer that never answers, or never accepts, holds up nothing", function()
  local silent, silentPort = peer.listen()
  local fullPort, keep = peer.stalled()
  local quiet, heard = peer.module()
  quiet:ConnectServer("127.0.0.1", silentPort)
  peer.accept(silent)
  local waiting = peer.module()
  waiting:ConnectServer("127.0.0.1", fullPort)
  peer.wait(function() return heard[1] end)
  peer.settle()
  check.equal({ heard, waiting:IsConnected() }, { { "<ok>" }, false })
  local started = socket.gettime()
  quiet:Unregister()
  waiting:Unregister()
  assert(socket.gettime() - started < 1)
end)
