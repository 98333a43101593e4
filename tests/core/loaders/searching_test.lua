local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local loader = Gannet.XLuaClient.scriptLoader

check.case("the last search path wins, whatever the letter case", function()
  check.equal(require("game.SHIP"), "patched ship")
  check.equal(require("game/crew.lua"), "base crew")
  check.equal(require("legacy"), "prefixed")
  check.equal(Gannet.XScripts.LoadFile("proto.login.pb"), "not lua\n")
  check.raises("game.nobody", require, "game.nobody")
end)

check.case("a bundle that does not open is logged and skipped", function()
  loader:addSearchingPath("Gone")
  check.logged("采用内部资源文件: Scripts/gone.ab", 1)
  check.logged("无法加载ABgone.ab", 1)
  check.near(loader:InitProgress(), 2 / 3)
  check.equal(loader:ReadFile("game.ship"), 'return "patched ship"\n')
end)

check.case("a reload takes a downloaded bundle, and a clear closes all", function()
  local files = Gannet.XFileManager
  for _, name in ipairs({ "Scripts/patch.ab", "Scripts/gone.ab" }) do
    Gannet.XFile.Copy(files.GetFileInPackage("Scripts/base.ab"), files.GetFileOutPackage(name))
    files.Add(name)
  end
  Gannet.XApp.script:Reload()
  check.equal(loader:ReadFile("game.ship"), 'return "base ship"\n')
  loader:Clear()
  check.equal(loader:ReadFile("game.ship"), nil)
end)
