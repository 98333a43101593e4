-- Run by HostileWebTest.cpp, which starts the peer of HostilePeer.h and sets PEER.
local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local FILE = {}
for i = 0, 255 do FILE[#FILE + 1] = string.char(i) end
FILE = table.concat(FILE):rep(40)

-- Gives the error or the text that the callback read, or "timeout".
local function request(path, timeout)
  local result
  local www = Gannet.XWebRequest.CreateRequest(PEER .. path, function(done)
    result = done and (done:HasError() and done:GetDataAsError() or done:GetDataAsText()) or "timeout"
  end)
  www:Register()
  www:Get()
  if timeout then www:SetConnectTimeout(timeout) end
  Host.Until(function() return result end, 60)
  www:Unregister()
  return result
end

check.case("a lying, endless, bombing or circling peer ends the request with an error", function()
  for _, case in ipairs({
    { "/longer", "transfer closed with 95 bytes remaining to read" },
    { "/endless", "The response is too large" },
    { "/bomb", "The response is too large" },
    { "/loop", "Maximum (32) redirects followed" },
  }) do
    check.equal(request(case[1]), case[2], case[1])
  end
end)

check.case("bytes beyond the stated length never pass for the next response", function()
  check.equal(request("/shorter"), "lo")
  assert(request("/file") == FILE)
  check.equal(request("/html"), "<html><body>Service Unavailable</body></html>")
end)

check.case("a stalled request ends with its time-out and frees its connection", function()
  check.equal(request("/stall", 0.5), "timeout")
  assert(request("/file") == FILE)
end)
