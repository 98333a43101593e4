-- The update step. The file server offers "update.txt": a version number, and then the files of
-- that version, one a line. They take effect at the next start.
local XFile, XFileManager = Gannet.XFile, Gannet.XFileManager

local SUCCESS = 1
local VERSION_FILE = XFileManager.GetPersistentDataPath() .. "/update/fversion"

local update = {}

local function installedVersion()
  local downloaded = XFile.Exists(VERSION_FILE) and tonumber(XFile.ReadAllText(VERSION_FILE))
  return math.max(downloaded or 0, tonumber(Gannet.XPlatform.ResourceVersion) or 0)
end

local function writeVersion(version)
  Gannet.XDirectory.Create(VERSION_FILE, false)
  XFile.WriteAllText(VERSION_FILE, tostring(version))
end

local function fetch(names, index, done)
  if index > #names then return done(true) end
  XFileManager.DownloadFile(names[index], function(code)
    if code == SUCCESS then fetch(names, index + 1, done) else done(false) end
  end)
end

-- Calls `done` with "offline", "current", "updated" or "interrupted".
function update.run(serverUrl, done)
  if not serverUrl then return done("offline") end
  XFileManager.sDownloadUrl = serverUrl
  XFileManager.DownloadFile("update.txt", function(code, _, savedFile)
    if code ~= SUCCESS then return done("offline") end
    -- A newer package discards downloads only when it finds the version file.
    writeVersion(installedVersion())
    local lines = XFile.ReadAllLines(savedFile)
    local offered = tonumber(lines[1] or "") or 0
    if offered <= installedVersion() then return done("current") end
    fetch(lines, 2, function(isWhole)
      if isWhole then writeVersion(offered) end
      done(isWhole and "updated" or "interrupted")
    end)
  end)
end

return update
