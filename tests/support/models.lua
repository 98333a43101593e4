-- Model files that a script of the tests writes, packed in one bundle in the data folder.
local models = {}
models.__index = models

-- Runs the Python script (a path below the tests' folder), which leaves the bundle in the folder
-- it runs in, and opens that bundle.
function models.written(script, bundle)
  local folder = Engine.Application.persistentDataPath
  assert(os.execute(('cd "%s" && /usr/bin/python3 "$GANNET_TESTS/%s"'):format(folder, script)))
  return setmetatable({ bundle = assert(Engine.AssetBundle.LoadFromFile(folder .. "/" .. bundle)) }, models)
end

-- A live copy of one model of the bundle.
function models:spawn(name)
  return Engine.Object.Instantiate((assert(self.bundle:LoadAsset(name), name)))
end

return models
