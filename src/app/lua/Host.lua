-- Gives the function that runs a `--script` file up to its next wait.
local native, phone, text, path = ...

local Host = setmetatable({ Phone = phone }, { __index = native })

function Host.Frames(count)
  for _ = 1, count or 1 do coroutine.yield() end
end

function Host.Until(condition, wallSeconds)
  local deadline = native.WallTime() + (wallSeconds or 30)
  for frame = 1, math.maxinteger do
    local result = condition()
    if result then return result end
    if native.WallTime() > deadline then error("Host.Until timed out", 2) end
    -- A long wait is for another thread or process: leave it the processor.
    if frame > 60 then native.Nap() end
    coroutine.yield()
  end
end

local environment = setmetatable({ Host = Host }, { __index = _G, __newindex = _G })
rawset(environment, "dofile", function(name)
  return assert(loadfile(name, "t", environment))()
end)

local thread = coroutine.create(assert(load(text, "@" .. path, "t", environment)))

return function()
  local ok, message = coroutine.resume(thread)
  if not ok then
    -- The traceback must come through even when the error value has no text of its own.
    local shown, text = pcall(tostring, message)
    text = shown and text or ("a " .. type(message) .. " that cannot be shown: " .. tostring(text))
    error(debug.traceback(thread, text), 0)
  end
  return coroutine.status(thread) ~= "dead"
end
