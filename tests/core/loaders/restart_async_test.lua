local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local XApp = Gannet.XApp

check.case("the asynchronous start of a running game keeps its state and calls Main", function()
  local calls = {}
  function Main() calls[#calls + 1] = "Main" end
  function OnNativeMessage(_, what) calls[#calls + 1] = what end
  XApp.StartCoroutine(XApp.behaviour:GameStartAsync(0))
  Host.Until(function() return #calls == 2 end, 30)
  check.equal(calls, { "start", "Main" })
  check.logged("init Screen Adapter", 1)
  check.logged("没有")
  check.logged("AssetBundle load error: ")
  check.logged("无法加载AB")
end)
