-- What both programs draw: where each sprite and label lies and how the sprites move, in pixels from
-- the top left, so that the two pictures match. It runs on Lua 5.4 and on LuaJIT alike.
local scene = {}

scene.WIDTH, scene.HEIGHT = 720, 1280
scene.SIZE = 32
scene.FONT_SIZE = 16

-- How many sprites and labels each scene has. "sprites" and "labels" are for measuring memory.
local COUNTS = {
  empty = { 0, 0 },
  still = { 2000, 200 },
  moving = { 2000, 200 },
  sprites = { 10000, 0 },
  labels = { 0, 200 },
}

function scene.counts(kind)
  local counts = COUNTS[kind] or error("no scene " .. tostring(kind))
  return counts[1], counts[2]
end

function scene.sprite(i)
  return (i * 37) % (scene.WIDTH - scene.SIZE), (i * 53) % (scene.HEIGHT - scene.SIZE)
end

function scene.label(i)
  return (i % 5) * 140 + 4, math.floor(i / 5) * 32 + 2, "Label " .. i
end

-- A sprite's place in a given frame of the moving scene.
function scene.moved(i, frame, x, y)
  local phase = frame * 0.05 + i
  return x + 24 * math.sin(phase), y + 24 * math.cos(phase)
end

-- The texel of the one 32x32 texture: a ring, so that its edges show.
function scene.texel(x, y)
  local dx, dy = x - 15.5, y - 15.5
  local distance = math.sqrt(dx * dx + dy * dy)
  local inside = distance < 15 and distance > 9
  return inside and 1 or 0.2, inside and 0.6 or 0.2, 0.1, inside and 1 or 0.5
end

-- The mappings of the desktop's graphics driver, whose own data a phone does not have.
local DRIVER_LIBRARIES = { "/dri/", "gallium", "LLVM", "mesa", "glapi", "libdrm", "libGLX", "libEGL" }

local function isDriver(path)
  for _, part in ipairs(DRIVER_LIBRARIES) do
    if path:find(part, 1, true) then
      return true
    end
  end
  return false
end

-- The anonymous memory of this process in kilobytes: Pss_Anon of its smaps_rollup, less the
-- anonymous pages in the mappings of the driver's shared libraries. Garbage is collected first.
function scene.memory()
  collectgarbage("collect")
  collectgarbage("collect")
  local total
  for line in io.lines("/proc/self/smaps_rollup") do
    total = total or tonumber(line:match("^Pss_Anon:%s+(%d+) kB"))
  end
  local inDriver = false
  for line in io.lines("/proc/self/smaps") do
    local path = line:match("^%x+%-%x+ %S+ %x+ %S+ %d+%s*(.*)$")
    if path then
      inDriver = isDriver(path)
    elseif inDriver then
      total = total - (tonumber(line:match("^Anonymous:%s+(%d+) kB")) or 0)
    end
  end
  return total
end

return scene
