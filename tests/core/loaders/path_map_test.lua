local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local loader, recorder = Gannet.XLuaClient.scriptLoader, Gannet.XResRecordManager

check.case("a folder's bundle opens at its first use, and again after a clear", function()
  local opened = {}
  recorder.Instance.recordAbEvent = function(name) opened[#opened + 1] = name end
  recorder.Start()
  check.equal(require("top"), "top")
  check.equal(require("game.ui.Menu"), "menu")
  check.equal(loader:ReadFile("game.ui.other"), nil)
  check.equal(opened, { "Scripts/game_ui.ab" })
  loader:Clear()
  assert(loader:ReadFile("game.ui.menu"))
  check.equal(opened, { "Scripts/game_ui.ab", "Scripts/game_ui.ab" })
end)
