local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local XFile = Gannet.XFile

assert(os.execute('/usr/bin/python3 "$GANNET_TESTS/resources/archives/make_archives.py"'))
local NOISE = XFile.ReadAllBytes("noise")

-- Gives "finished" or "failed", and the names that were reported.
local function unpack(method, from, to, whenFinished)
  local archiver, outcome, names = Gannet.XGzipArchiver.New(), nil, {}
  archiver:Register()
  archiver.mFinishCallback = function() outcome = assert(whenFinished()) and "finished" end
  archiver.mFailCallback = function() outcome = "failed" end
  archiver.mFileFinishCallback = function(name) names[#names + 1] = name end
  archiver[method](archiver, from, to)
  Host.Until(function() return outcome end)
  archiver:Unregister()
  return outcome, names
end

check.case("a gzip file replaces its destination only when it is whole", function()
  Gannet.XDirectory.Create("out", true)
  local function isWhole() return XFile.ReadAllBytes("out/file") == NOISE end
  check.equal(unpack("DeCompressAsync", "noise.gz", "out/file", isWhole), "finished")
  check.equal(unpack("DeCompressAsync", "cut.gz", "out/file", isWhole), "failed")
  Host.Frames(1)
  check.logged("[error]")
  check.raises("Exception", XFile.DeCompress, "cut.gz", "out/file")
  check.raises("Exception", XFile.DeCompress, "missing.gz", "out/file")
  assert(isWhole())
  check.equal(Gannet.XDirectory.GetFiles("out", "*", 1), { "out/file" })
end)

check.case("a tar.gz stays inside its folder, and a cut one spares the good files", function()
  local function isWhole() return XFile.ReadAllText("tar/last") == "end" end
  local outcome, names = unpack("UnGzipAsync", "hostile.tar.gz", "tar", isWhole)
  check.equal({ outcome, names[#names] }, { "finished", "last" })
  check.equal(unpack("UnGzipAsync", "cut.tar.gz", "tar", isWhole), "failed")
  Host.Frames(1)
  check.logged("[error]")
  assert(XFile.ReadAllBytes("tar/a/noise") == NOISE and not XFile.Exists("escaped"))
end)

check.case("a zip folder is copied, with a notice for each written file", function()
  local archiver, sizes, finishes = Gannet.XZipFileArchiver.New(), {}, 0
  archiver:Register()
  archiver:Init("hostile.zip", nil, "in")
  check.equal(archiver:GetFileList(), { "../escaped", "a/noise", "last" })
  archiver.mFileFinishCallback = function(name, size) sizes[name] = XFile.GetFileSize("zip/" .. name) - size end
  archiver.mFinishCallback = function() finishes = finishes + 1 end
  archiver:AsyncCopyTo("zip")
  Host.Until(function() return finishes > 3 end)
  check.equal(sizes, { ["a/noise"] = 0, last = 0 })
  assert(not XFile.Exists("escaped"))
  archiver:Unregister()
  check.logged("zip/")
end)

check.case("a zip that lies about its sizes, holds links or is cut short writes nothing false", function()
  for _, case in ipairs({
    { "lying.zip", { "big", "after" }, "Zip archive inconsistent" },
    { "links.zip", { "link", "absolute", "link/escaped" }, "Not a directory" },
    { "counted.zip", {}, "XZipFile.init() error!" },
    { "cut.zip", {}, "XZipFile.init() error!" },
  }) do
    local archiver, finished = Gannet.XZipFileArchiver.New(), false
    archiver:Register()
    archiver:Init(case[1], "", "")
    check.equal(archiver:GetFileList(), case[2], case[1])
    archiver.mFinishCallback = function() finished = true end
    local job = archiver:AsyncCopyTo("lies")
    Host.Until(function() return not job:IsAlive() end)
    Host.Frames(2)
    check.equal(finished, false, case[1])
    check.logged(case[3])
    archiver:Unregister()
  end
  -- The link is a file that holds the link's target, and the absolute name stays in the folder.
  check.equal(Gannet.XDirectory.GetFiles("lies", "*", 1), { "lies/absolute", "lies/link" })
  check.equal(XFile.ReadAllText("lies/link"), "..")
  assert(not XFile.Exists("escaped"))
  check.logged("[error]")
end)

check.case("a tar.gz entry that claims 8 GiB fails the job", function()
  check.equal(unpack("UnGzipAsync", "huge.tar.gz", "huge", function() end), "failed")
  Host.Frames(1)
  check.logged("Truncated tar archive")
  check.equal(Gannet.XDirectory.GetFiles("huge", "*", 1), {})
end)

check.case("archivers released, dropped or restarted in mid-work report nothing more", function()
  local heard = 0
  local function hear() heard = heard + 1 end
  for round = 1, 12 do
    local zip, tar = Gannet.XZipFileArchiver.New(), Gannet.XGzipArchiver.New()
    zip:Register()
    tar:Register()
    zip:Init("hostile.zip", "", "in")
    zip.mFinishCallback, zip.mFileFinishCallback, zip.mProgressCallback = hear, hear, hear
    tar.mFinishCallback, tar.mFileFinishCallback, tar.mProgressCallback = hear, hear, hear
    local stream = zip:FindFile("a/noise"):GetStream()
    local job = zip:AsyncCopyTo("busy/zip" .. round)
    tar:UnGzipAsync("hostile.tar.gz", "busy/tar" .. round)
    local gzip = XFile.DeCompressAsync("noise.gz", "busy/gz" .. round, hear, hear)
    if round % 3 == 0 then
      job:Quit()
      tar:DeCompressAsync("noise.gz", "busy/again" .. round)
    end
    zip:Release()
    tar:Unregister()
    gzip:Unregister()
    if round % 2 == 0 then
      zip, tar, gzip, job = nil, nil, nil, nil
      collectgarbage()
    end
    -- The entry's stream keeps the archive open.
    assert(stream:Read(#NOISE + 1) == NOISE)
  end
  -- Unregistering hands over the notices of the files already written, and that is all.
  heard = 0
  Host.Frames(3)
  check.equal(heard, 0)
  Host.Console()
end)

-- The game quits while these run.
local zip = Gannet.XZipFileArchiver.New()
zip:Register()
zip:Init("hostile.zip", "", "")
zip:AsyncCopyTo("quitting/zip")
Gannet.XGzipArchiver.New():UnGzipAsync("hostile.tar.gz", "quitting/tar")
XFile.DeCompressAsync("noise.gz", "quitting/gz", nil, nil)
