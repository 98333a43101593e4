local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local peer = dofile(os.getenv("GANNET_TESTS") .. "/net/peer.lua")
local SDK, Phone = Gannet.TarnwickSDK, Host.Phone

local calls, script = {}, {}
for _, name in ipairs({ "OnInitSdk", "OnLoginSDK", "OnLogoutSDK", "OnGift" }) do
  script[name] = function(self, ...)
    assert(self == script)
    calls[#calls + 1] = { name, ... }
  end
end

local function nextCall()
  peer.wait(function() return calls[1] end)
  return table.remove(calls, 1)
end

local module = Gannet.XPlatformSDK.New()

check.case("nothing starts without the module", function()
  SDK.CallAction("InitBackground")
  check.logged("TarnwicksSDK _xPlatformSDK == null!!!", 1)
  check.equal(Phone.Calls(), {})
  module:Register("x_platformSDK")
  module:AttachScript(script, false)
end)

check.case("a player logs in and the token comes back from an echo server", function()
  Gannet.SDKImp.InitSDK(6)
  check.equal(nextCall(), { "OnInitSdk", "true", "6" })
  SDK.CallAction("InitBackground")
  peer.wait(function() return SDK.CallFuncBool("IsBackgroundInitFinish") end)
  check.equal({ Gannet.SDKImp.GetChannelId(), SDK.CallFuncString("GetChannelAppId", "") }, { 1, "desktop" })
  SDK.CallAction("InitBackground")
  Gannet.SDKImp.Login(4)
  local login = nextCall()
  check.equal(login, { "OnLoginSDK", "success", "1001", "Guest", "4", "stand-in", "", "" })
  check.equal(#Phone.Calls(), 3, "one init, the hand-over and the login")
  check.logged("stand-in", 0)

  local server, port = peer.listen()
  local net, heard = peer.module()
  net:ConnectServer("127.0.0.1", port)
  local client = peer.accept(server)
  peer.wait(function() return heard[1] end)
  net:Send(login[6])
  client:send((client:receive(10)))
  peer.wait(function() return heard[2] end)
  check.equal(heard, { "<ok>", "stand-in" })
  net:Unregister()
end)

check.case("a refused or unreadable login fails, and the token is never logged", function()
  for _, result in ipairs({ { 500, '{"token":"s3cret"}' }, { 200, '{"token":"s3cret' }, { 200, '["s3cret"]' } }) do
    Phone.SdkResult("login", result[1], result[2])
    check.equal(nextCall(), { "OnLoginSDK", "fail", "", "", "4", "", "", "" })
  end
  check.logged("login Exception", 2)
  check.logged("s3cret", 0)
end)

check.case("role data keep their order and all 64 bits", function()
  Phone.Calls()
  SDK.updateRoleInfo("3", "Reef", "9007199254740993", "Anne", "12", 2)
  check.equal(Phone.Calls(), { 'sdkSetRoleData({"DATA_TYPE":2,"SERVER_ID":"3","SERVER_NAME":"Reef",'
    .. '"ROLE_ID":9007199254740993,"ROLE_NAME":"Anne","ROLE_LEVEL":"12"})' })
  assert(check.logged("updateRoleInfo 3 | Reef")[1]:find("%d%d:%d%d:%d%d_%d%d%d_plov_tag_native %- SDK"))
end)

check.case("logging out fails at once when the SDK cannot do it", function()
  SDK.Logout()
  check.equal(nextCall(), { "OnLogoutSDK", "success", "" })
  Phone.Answer("isSupported", 0)
  SDK.Logout()
  check.equal(nextCall(), { "OnLogoutSDK", "fail", "" })
end)

check.case("platform messages reach registered functions only", function()
  for _, text in ipairs({ "114", "0;x", "abc;x", "77;x", "114;OnGift;1", "114;", "114;OnLogoutSDK;success;" }) do
    Host.PlatformMessage(text)
  end
  check.equal(nextCall(), { "OnLogoutSDK", "success", "" })
  check.logged("FormatException", 1)
  check.logged("revoke func fail :", 2)
  module:AddFuncs("OnGift")
  module:AddFuncs(error, "OnGift")
  Host.PlatformMessage("114;OnGift")
  check.equal(nextCall(), { "OnGift" })
end)

check.case("a message for a module that has gone is dropped", function()
  local other = Gannet.XPlatformSDK.New()
  other:Register("short-lived")
  other:AttachScript({ OnGift = script.OnGift }, false)
  other:Unregister()
  other = nil
  Host.Frames(2)
  collectgarbage()
  collectgarbage()
  Host.PlatformMessage("114;OnGift")
  Host.Frames(2)
  check.equal(calls, {})
end)

-- The game quits while the phone side's thread hands logins over and reports their results.
for _ = 1, 20 do
  Gannet.SDKImp.Login(4)
  Phone.SdkResult("login", 200, '{"token":"late"}')
end
