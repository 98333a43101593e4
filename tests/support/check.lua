-- The checks of script tests. The first one that fails ends the run.
local check = {}

Gannet.XLog.useLog = true

local function show(value, depth)
  if type(value) == "string" then return ("%q"):format(value) end
  if type(value) ~= "table" or getmetatable(value) or (depth or 0) > 4 then return tostring(value) end
  local parts = {}
  for key, item in pairs(value) do
    local name = math.type(key) and key >= 1 and key <= #value and "" or tostring(key) .. " = "
    parts[#parts + 1] = name .. show(item, (depth or 0) + 1)
  end
  return "{ " .. table.concat(parts, ", ") .. " }"
end

local function fail(note, format, ...)
  error((note and tostring(note) .. ": " or "") .. format:format(...), 3)
end

local function same(actual, expected)
  if actual == expected then return true end
  if type(actual) ~= "table" or type(expected) ~= "table" then return false end
  for key, item in pairs(expected) do
    if not same(rawget(actual, key), item) then return false end
  end
  for key in pairs(actual) do
    if rawget(expected, key) == nil then return false end
  end
  return true
end

local function close(actual, expected, tolerance)
  if type(expected) == "number" then
    return type(actual) == "number" and math.abs(actual - expected) <= tolerance
  end
  if type(expected) == "userdata" then
    for _, key in ipairs({ "x", "y", "z", "w", "r", "g", "b", "a", "width", "height" }) do
      local has, item = pcall(function() return expected[key] end)
      if has and not close(actual[key], item, tolerance) then return false end
    end
    return true
  end
  if type(expected) ~= "table" or actual == nil then return actual == expected end
  for key, item in pairs(expected) do
    if not close(actual[key], item, tolerance) then return false end
  end
  return true
end

-- Tables are compared deeply.
function check.equal(actual, expected, note)
  if not same(actual, expected) then
    fail(note, "expected %s, got %s", show(expected), show(actual))
  end
end

-- Numbers, or the fields that `expected` names.
function check.near(actual, expected, tolerance, note)
  if not close(actual, expected, tolerance or 1e-3) then
    fail(note, "expected about %s, got %s", show(expected), show(actual))
  end
end

-- The call must raise an error that holds the text. Gives the error.
function check.raises(text, fn, ...)
  local ok, message = pcall(fn, ...)
  if ok then fail(nil, "expected an error with %q, got none", text) end
  if not tostring(message):find(text, 1, true) then
    fail(nil, "expected an error with %q, got %s", text, message)
  end
  return message
end

local probe

-- The colour of a pixel of the latest frame, counted from the bottom left.
function check.color(x, y)
  probe = Engine.IsNull(probe) and Engine.Texture2D.New(1, 1) or probe
  probe:SetPixel(0, 0, { r = 0, g = 0, b = 0, a = 0 })
  probe:ReadPixels(nil, { x = x, y = y, width = 1, height = 1 })
  return probe:GetPixel(0, 0)
end

-- `expected` is "#rrggbb"; each channel may be off by `tolerance` of 255.
function check.pixel(x, y, expected, tolerance)
  local color = check.color(x, y)
  local actual, matches = "#", color.a == 1
  for i, channel in ipairs({ color.r, color.g, color.b }) do
    local byte = math.floor(channel * 255 + 0.5)
    actual = actual .. ("%02x"):format(byte)
    matches = matches and math.abs(byte - tonumber(expected:sub(2 * i, 2 * i + 1), 16)) <= (tolerance or 2)
  end
  if not matches then fail(nil, "expected %s at (%s, %s), got %s", expected, x, y, actual) end
end

local lines = {}

local function takeLines(wanted)
  for _, line in ipairs(Host.Console()) do lines[#lines + 1] = line end
  local taken, left = {}, {}
  for _, line in ipairs(lines) do table.insert(wanted(line) and taken or left, line) end
  lines = left
  return taken
end

-- Takes this case's console lines that hold the text, and gives them. There must be some, or
-- exactly `count`. Worker threads' lines reach the console a frame or more after they are written,
-- so a few frames are waited for the lines still missing.
function check.logged(text, count)
  local function holds(line) return line:find(text, 1, true) end
  local found = takeLines(holds)
  for _ = 1, 100 do
    if #found >= (count or 1) then break end
    Host.Frames(1)
    for _, line in ipairs(takeLines(holds)) do found[#found + 1] = line end
  end
  if #found ~= (count or math.max(#found, 1)) then
    fail(nil, "expected %s console line(s) with %q, got %d", count or "some", text, #found)
  end
  return found
end

-- An error line that the case has not taken fails it.
function check.case(name, body)
  io.stderr:write("-- ", name, "\n")
  body()
  local errors = takeLines(function(line) return line:find("^%[error%]") end)
  lines = {}
  if #errors > 0 then fail(name, "unexpected %s", errors[1]) end
end

return check
