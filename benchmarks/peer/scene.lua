-- What both programs draw: where each sprite and label lies and how the sprites move, in pixels from
-- the top left, so that the two pictures match. It runs on Lua 5.4 and on LuaJIT alike.
local scene = {}

scene.WIDTH, scene.HEIGHT = 720, 1280
scene.SPRITES, scene.LABELS = 2000, 200
scene.SIZE = 32
scene.FONT_SIZE = 16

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

return scene
