-- Logs in through the publisher's SDK, then greets the game server with the player's name.
local startEchoServer = require("echo_server")
local windows = require("windows")
local XUIButton, XUIText = Gannet.FastUI.XUIButton, Gannet.FastUI.XUIText

local GUEST_LOGIN = 4

local login, account, connection = {}, {}, {}
local network = Gannet.XNetwork.New()

local function show(status, canRetry)
  XUIText.SetText(login.UI_ID, 0, status)
  XUIButton.SetInteractable(login.UI_ID, 0, canRetry or false)
end

function login.open(done)
  login.done = done
  local sdk = Gannet.XPlatformSDK.New()
  sdk:Register("x_platformSDK")
  sdk:AttachScript(account, false)
  network:Register("network")
  network:AttachScript(connection, false)
  windows.open("Login", login, { isFullScreen = true })
  show("Starting…")
  -- The SDK reports no result, not even of a login, before this.
  Gannet.TarnwickSDK.CallAction("InitBackground")
  Gannet.SDKImp.InitSDK(6)
end

function account:OnInitSdk()
  show("Update: " .. Game.update, true)
  login.isReady = true
end

function login:OnButton_Enter()
  show("Logging in…")
  Gannet.SDKImp.Login(GUEST_LOGIN)
end

function account:OnLoginSDK(result, _, name)
  if result ~= "success" then return show("The login failed", true) end
  self.name = name
  network:ConnectServer("127.0.0.1", startEchoServer())
end

function connection:onConnectOK()
  network:Send(account.name)
end

function connection:onConnectError(problem)
  if not Game.player then show(problem, true) end
end

-- The buffer may be longer than the frame.
function OnNetworkReceived(buffer, length)
  Game.player = buffer:sub(1, length)
  windows.close("Login")
  login.done()
end

return login
