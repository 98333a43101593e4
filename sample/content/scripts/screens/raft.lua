-- The idle raft: its crew takes what drifts by, and the button builds it up part by part. The view
-- can be dragged, and a tap on the sea is reported.
local windows = require("windows")
local bundles = Gannet.XAssetBundleManager
local XUIText = Gannet.FastUI.XUIText

local BARE, COMPLETE, BUILD_SECONDS = 1, 4, 3

local screen = {}

function screen:say(format, ...)
  XUIText.SetText(self.UI_ID, 0, format:format(...))
end

function screen:awake()
  self.collected, self.isBuilt, self.tapped = 0, false, nil
  self.handle = bundles.Load("raft.ab")
  self.scene = Engine.Object.Instantiate(bundles.GetAssetBundle(self.handle):LoadAsset("RaftScene"))
  self.raft = self.scene:GetComponentInChildren(Hangup.RaftBuild)
  self.raft:ChangeState(BARE)

  JumpCameraControl.SetClickCall(function(object)
    self.tapped = object.name
    self:say("You tapped %s", object.name)
  end)
  Game.listeners.HangupCollecting = function()
    self.collected = self.collected + 1
    self:say("Chests collected: %d", self.collected)
  end
end

function screen:OnButton_Build()
  self.raft:StartBuild(BARE, COMPLETE, BUILD_SECONDS,
    function() self.isBuilt = false end,
    function(progress) self:say("Building: %.0f%%", progress * 100) end,
    function() self.isBuilt = true end)
end

function screen.open()
  windows.open("RaftWindow", screen)
end

function screen.close()
  Game.listeners.HangupCollecting = nil
  Engine.Object.DestroyImmediate(screen.scene)
  bundles.Unload(screen.handle)
  windows.close("RaftWindow")
end

return screen
