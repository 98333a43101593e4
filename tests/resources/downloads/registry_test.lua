local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local files, XFile = Gannet.XFileManager, Gannet.XFile
local list = Gannet.XPath.persistentDataPath .. "/Assets/MD5List.flist"

check.case("the list is saved whole, also after a revert has removed its folder", function()
  files.Revert()
  files.Add("a.ab", "0f")
  files.Add("b.ab")
  check.equal(XFile.ReadAllText(list), "a.ab,0f;b.ab,")
  assert(files.Check("a.ab", "0f") and not files.Check("a.ab", "0F"))
end)

check.case("names that would leave the folder or break the list are refused", function()
  files.sDownloadUrl = "http://127.0.0.1:1"
  for _, name in ipairs({ "/etc/x", "a/../../x", "a;b", "a,b" }) do
    local code
    files.Add(name)
    files.DownloadFile(name, function(result) code = result end)
    check.equal(code, nil)
    Host.Frames(2)
    check.equal({ code, files.FileExists(name) }, { 0, false }, name)
    check.logged("[error]", 2)
  end
end)
