local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local XFile, XDirectory = Gannet.XFile, Gannet.XDirectory
local root = Gannet.XPath.persistentDataPath

check.case("a move never loses its destination", function()
  local kept = root .. "/a/b/kept.txt"
  check.raises("IOException", XFile.WriteAllText, kept, "no folder yet")
  XFile.WriteAllText(root .. "/new.txt", "\xEF\xBB\xBFone\r\ntwo\n")
  XFile.Move(root .. "/new.txt", kept)
  check.raises("IOException", XFile.Move, root .. "/missing", kept)
  XFile.Move(kept, kept)
  XFile.Copy(kept, root .. "/a/copy.bin")
  check.equal(XFile.ReadAllLines(kept), { "one", "two" })
  check.equal({ XFile.GetFileSize(root .. "/a/copy.bin"), XFile.GetFileSize(root .. "/new.txt") }, { 12, 0 })
end)

check.case("folders are searched by pattern and deleted whole", function()
  check.equal(XDirectory.GetDirectories(root, "b*"), { root .. "/a/b" })
  check.equal(XDirectory.GetFiles(root .. "/a", "*.???", 0), { root .. "/a/copy.bin" })
  check.equal(XDirectory.GetFiles(root .. "/a", "*.txt", 1), { root .. "/a/b/kept.txt" })
  check.raises("IOException", XDirectory.Create, "bare.txt", false)
  XDirectory.Delete(root .. "/a")
  XDirectory.Delete(root .. "/a")
  assert(not XDirectory.Exists(root .. "/a"))
end)
