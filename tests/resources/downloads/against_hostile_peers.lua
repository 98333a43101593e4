-- Run by DownloadTest.cpp, which starts the peer of HostilePeer.h and sets PEERS.
local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local XFile = Gannet.XFile
local SAVED = Gannet.XPath.persistentDataPath .. "/saved"
local FILE = {}
for i = 0, 255 do FILE[#FILE + 1] = string.char(i) end
FILE = table.concat(FILE):rep(40)
local PART = FILE:sub(1, 1000)

-- Gives the code and the text, and what was left of the temporary file.
local function download(class, url, md5, partial)
  local transfer, code, text = class.New(), nil, nil
  XFile.Delete(SAVED .. ".dfile")
  if partial then XFile.WriteAllBytes(SAVED .. ".dfile", partial) end
  XFile.WriteAllText(SAVED, "the good old file")
  transfer:Register()
  transfer.mCompleteDelegate = function(...) code, text = ... end
  assert(transfer:DownloadFile(url, SAVED .. ".dfile", SAVED, md5, partial ~= nil))
  Host.Until(function() return code end, 60)
  transfer:Unregister()
  check.equal(XFile.ReadAllText(SAVED), "the good old file", url)
  local left = XFile.Exists(SAVED .. ".dfile") and XFile.ReadAllBytes(SAVED .. ".dfile")
  return { code, text, left == PART and "part" or left and #left or false }
end

for _, class in ipairs({ Gannet.XDownload, Gannet.XHttpClientDownload }) do
  check.case(tostring(class) .. " keeps the good file whatever a hostile peer does", function()
    XFile.WriteAllBytes(SAVED, FILE)
    local md5 = Gannet.XUtility.GetMD5HashFromFile(SAVED)
    for _, case in ipairs({
      { "/longer", nil, nil, { 0, "文件校验失败! 重新下载!", 5 } },
      { "/endless", nil, nil, { 0, "The server did not tell the length of the file", 0 } },
      { "/loop", nil, PART, { 0, "Maximum (32) redirects followed", "part" } },
      { "/html", md5, nil, { -2, "md5", false } },
      { "/range-refused", nil, PART, { 0, "The server answered with HTTP status 416", "part" } },
    }) do
      check.equal(download(class, PEERS.http .. case[1], case[2], case[3]), case[4], case[1])
    end
    check.logged("下载过程中出现错误", 3)
  end)
end

check.case("a file longer than the FTP server said is not kept, nor resumed", function()
  local disowned = { 0, "server did not report OK, got 426", false }
  check.equal(download(Gannet.XFTPDownload, PEERS.ftp .. "/file"), disowned)
  check.equal(download(Gannet.XFTPDownload, PEERS.ftp .. "/file", nil, "\0\1"), disowned)
  check.logged("下载过程中出现错误", 2)
end)
