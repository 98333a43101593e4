-- The start script of a state: the beats of the frame, and coroutines that wait for them.

local function report(trace)
  Engine.Console.LogException(trace)
end

-- An error value whose text form fails must not take the other listeners and waits down with it.
local function describe(message)
  local ok, text = pcall(tostring, message)
  return ok and text or ("a " .. type(message) .. " that cannot be shown: " .. tostring(text))
end

local function traceback(message)
  return debug.traceback(describe(message), 2)
end

local Beat = {}
Beat.__index = Beat

-- The list is replaced and never changed, so a listener may add and remove others as it runs.
function Beat:Add(listener)
  assert(type(listener) == "function", "a beat takes a function")
  if not self.added[listener] then
    self.added[listener] = true
    self.listeners = table.move(self.listeners, 1, #self.listeners, 1, {})
    table.insert(self.listeners, listener)
  end
  return listener
end

function Beat:Remove(listener)
  if listener and self.added[listener] then
    self.added[listener] = nil
    local kept = {}
    for _, other in ipairs(self.listeners) do
      if other ~= listener then kept[#kept + 1] = other end
    end
    self.listeners = kept
  end
end

function Beat:Raise(...)
  local listeners = self.listeners
  for i = 1, #listeners do
    if self.added[listeners[i]] then
      local ok, trace = xpcall(listeners[i], traceback, ...)
      if not ok then report(trace) end
    end
  end
end

local function newBeat()
  return setmetatable({ listeners = {}, added = {} }, Beat)
end

-- Each wait is { thread, isOver }, where isOver(deltaTime) is asked once a frame.
local waits = {}
local stopped = setmetatable({}, { __mode = "k" })

local function resume(thread, ...)
  local ok, message = coroutine.resume(thread, ...)
  if not ok then report(debug.traceback(thread, describe(message))) end
end

local function wait(isOver)
  local thread, isMain = coroutine.running()
  assert(not isMain, "only a coroutine can wait")
  waits[#waits + 1] = { thread, isOver }
  coroutine.yield()
end

local function resumeWaits(deltaTime)
  if #waits == 0 then return end
  local due = waits
  waits = {}
  for _, entry in ipairs(due) do
    local thread, isOver = entry[1], entry[2]
    if not stopped[thread] then
      local ok, over = xpcall(isOver, traceback, deltaTime)
      if not ok then
        report(over)
      elseif over then
        resume(thread)
      else
        waits[#waits + 1] = entry
      end
    end
  end
end

local additions = { onUpdate = newBeat(), onLateUpdate = newBeat(), onFixedUpdate = newBeat() }

function additions.StartCoroutine(body, ...)
  local thread = coroutine.create(body)
  resume(thread, ...)
  return thread
end

function additions.StopCoroutine(thread)
  stopped[thread] = true
end

function additions.WaitFrames(count)
  count = count or 1
  wait(function()
    count = count - 1
    return count <= 0
  end)
end

function additions.WaitSeconds(seconds)
  wait(function(deltaTime)
    seconds = seconds - deltaTime
    return seconds <= 1e-6
  end)
end

function additions.WaitFor(operation)
  wait(function() return operation.isDone end)
end

additions.onUpdate:Add(resumeWaits)

Engine = Engine or {}
for name, value in pairs(additions) do
  rawset(Engine, name, value)
end
