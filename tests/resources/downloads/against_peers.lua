-- Run by DownloadTest.cpp, which starts the servers and sets PEERS. They serve "big" and "f1" to "f4".
local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local XFile, files = Gannet.XFile, Gannet.XFileManager
local BIG = XFile.ReadAllBytes(PEERS.folder .. "/big")
local SAVED = Gannet.XPath.persistentDataPath .. "/saved"

local function download(class, url, md5, partial)
  local transfer, code = class.New(), nil
  XFile.Delete(SAVED .. ".dfile")
  if partial then XFile.WriteAllBytes(SAVED .. ".dfile", partial) end
  XFile.WriteAllText(SAVED, "the good old file")
  transfer:Register()
  transfer.mCompleteDelegate = function(result) code = result end
  assert(transfer:DownloadFile(url, SAVED .. ".dfile", SAVED, md5, partial ~= nil))
  Host.Until(function() return code end)
  Host.Frames(1)
  transfer:Unregister()
  check.equal(XFile.ReadAllBytes(SAVED) == (code == 1 and BIG or "the good old file"), true, url)
  return code
end

for _, class in ipairs({ Gannet.XDownload, Gannet.XHttpClientDownload }) do
  check.case(tostring(class) .. " gets whole files, and resumes what it can", function()
    local big = PEERS.http .. "/big"
    check.equal(download(class, big, Gannet.XUtility.GetMD5HashFromFile(PEERS.folder .. "/big")), 1)
    check.equal(download(class, PEERS.https .. "/big"), 1)
    check.equal(download(class, big, nil, BIG:sub(1, 1000)), 1)
    check.equal(download(class, big, nil, BIG), 1)
    check.equal(download(class, PEERS.http .. "/whole/big", nil, BIG:sub(1, 1000)), 1)
  end)

  check.case(tostring(class) .. " keeps the good file whatever fails", function()
    check.equal(download(class, PEERS.http .. "/big", ("0"):rep(32)), -2)
    check.equal(download(class, PEERS.http .. "/status/404"), -1)
    check.equal(download(class, PEERS.http .. "/status/500?404"), 0)
    check.equal(download(class, PEERS.untrusted .. "/big"), 0)
    check.equal(download(class, PEERS.cutting .. "/big"), 0)
    download(class, PEERS.http .. "/big", nil, BIG .. "too long")
    assert(not XFile.Exists(SAVED .. ".dfile"))
    check.logged("下载过程中出现错误")
  end)
end

check.case("FTP resumes, and its password is not logged", function()
  Gannet.XConfig.isDebug = true
  check.equal(download(Gannet.XFTPDownload, PEERS.ftp .. "/big", nil, BIG:sub(1, 1000)), 1)
  check.equal(download(Gannet.XFTPDownload, PEERS.ftp .. "/missing"), 0)
  Gannet.XConfig.isDebug = false
  check.logged("hunter2", 0)
  check.logged("下载过程中出现错误")
end)

check.case("the queue skips repeats, counts failures and wakes for an urgent file", function()
  local queue = Gannet.XAssetDownloadManager.Instance
  files.sDownloadUrl = PEERS.http
  queue:StartDownloadAssets({ "f1", "f2", "f1", "absent", "f3" })
  Host.Frames(2)
  check.equal({ queue.TotalCount, #queue.loadingList }, { 4, 0 })
  queue.enabled = true
  Host.Until(function()
    assert(#queue.loadingList <= 2)
    return queue:IsDone()
  end)
  check.equal({ queue:Progress(), files.FileExists("f3"), files.FileExists("absent") }, { 1, true, false })

  local request = queue:DownloadAsset("f4")
  for _ = 1, 2 do
    local task = Gannet.XApp.StartCoroutine(request:SendWebRequest())
    Host.Until(function() return task.isDone end)
  end
  check.equal(XFile.ReadAllText(request.saveFileName), "4")
  check.logged("下载过程中出现错误", 1)
end)

check.case("a caller who comes between a download's end and its report shares the result", function()
  local codes = {}
  XFile.WriteAllText(PEERS.folder .. "/once", "1")
  files.DownloadFile("once", function(code) codes[#codes + 1] = code end)
  local deadline = os.time() + 30
  while not XFile.Exists(files.GetFileOutPackage("once")) do assert(os.time() < deadline) end
  XFile.Delete(PEERS.folder .. "/once")
  os.execute("sleep 0.05")
  files.DownloadFile("once", function(code) codes[#codes + 1] = code end)
  Host.Until(function() return #codes > 0 end)
  Host.Frames(2)
  check.equal(codes, { 1, 1 })
end)

check.case("the bundle table's retry leaves the others who wait their one result", function()
  local queue, codes = Gannet.XAssetDownloadManager.Instance, {}
  Gannet.XAssetBundleManager.LoadAsync("late.ab", function() end)
  files.DownloadFile("late.ab", function(code) codes[#codes + 1] = code end)
  queue:StartDownloadAssets({ "late.ab" })
  Host.Until(function() return queue:IsDone() and #codes > 0 end)
  assert(not files.FileExists("late.ab"))

  XFile.WriteAllText(PEERS.folder .. "/late.part", "no bundle")
  XFile.Move(PEERS.folder .. "/late.part", PEERS.folder .. "/late.ab")
  Host.Until(function() return files.FileExists("late.ab") end)
  Host.Frames(2)
  check.equal(codes, { -1 })
  check.logged("下载过程中出现错误")
  -- The table has heard of the success, and tried to open the file.
  check.logged("外部资源文件破坏", 1)
end)

-- The game quits while this runs.
files.DownloadFile("slow/big", nil)
Host.Frames(3)
