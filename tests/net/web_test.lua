local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local peer = dofile(os.getenv("GANNET_TESTS") .. "/net/peer.lua")

local server, port = peer.listen()
local url = "http://127.0.0.1:" .. port .. "/api"

-- Answers the next request, and gives its first line, its content type and its body.
local function serve(status, text)
  local client = peer.accept(server)
  local first, headers = client:receive(), {}
  for line in function() return (client:receive()) end do
    if line == "" then break end
    local name, value = line:match("(.-): (.*)")
    headers[name:lower()] = value
  end
  local length = tonumber(headers["content-length"])
  local body = length and client:receive(length)
  client:send(("HTTP/1.1 %d X\r\nConnection: close\r\nContent-Length: %d\r\n\r\n%s"):format(status, #text, text))
  client:close()
  return { first, headers["content-type"], body }
end

local function request(callback)
  local results = {}
  local www = Gannet.XWebRequest.CreateRequest(url, function(done)
    results[#results + 1] = done and (done:HasError() and done:GetDataAsError() or done:GetDataAsText()) or "timeout"
    if callback then callback(done) end
  end)
  www:Register()
  return www, results
end

check.case("each way of sending has its method, type and body", function()
  local form, json = "application/x-www-form-urlencoded", "application/json"
  for _, case in ipairs({
    { function(www) www:Get() end, { "GET /api?name=Red+%26+Co&level=7 HTTP/1.1" } },
    { function(www) www:Post() end, { "POST /api HTTP/1.1", form, "name=Red+%26+Co&level=7" } },
    { function(www) www:Post('{"a":1}', false) end, { "POST /api HTTP/1.1", json, '{"a":1}' } },
  }) do
    local www, results = request()
    www:AddField("name", "Red & Co")
    www:AddField("level", 7)
    case[1](www)
    check.equal(serve(200, "好"), case[2])
    peer.wait(function() return results[1] end)
    check.equal({ results, www:GetDataAsText() }, { { "好" }, "" })
  end
end)

check.case("compressed JSON is Base64 of gzip", function()
  request():Post('{"report":"storm"}', true)
  local sent = serve(200, "")
  check.equal(sent[2], "application/json")
  check.equal(io.popen("echo " .. sent[3] .. " | base64 -d | gzip -d"):read("a"), '{"report":"storm"}')
end)

check.case("an error status reaches the callback, which is called once even when it raises", function()
  local www, results = request(function() error("unhappy") end)
  www:Get()
  check.equal(serve(404, "gone")[1], "GET /api? HTTP/1.1")
  peer.wait(function() return results[1] end)
  Host.Frames(3)
  assert(#results == 1 and results[1]:find("404"), results[1])
  check.logged("unhappy", 1)
end)

check.case("a callback can send again", function()
  local second
  local www, results = request(function(done)
    done:Get(function(again) second = again:GetDataAsText() end)
  end)
  www:Get()
  serve(200, "one")
  peer.wait(function() return results[1] end)
  serve(200, "two")
  peer.wait(function() return second end)
  check.equal({ results, second }, { { "one" }, "two" })
end)

check.case("a time-out counts only once it is armed after sending", function()
  local www, results = request()
  www:SetConnectTimeout(0)
  www:Get()
  Host.Frames(5)
  www:SetConnectTimeout(0.5)
  Host.Frames(25)
  check.equal(results, {})
  Host.Frames(15)
  check.equal(results, { "timeout" })
end)
