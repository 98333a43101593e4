-- The peer scenes drawn anew every frame: the same picture as the canvas of ../gannet, each sprite
-- one draw of the one image and each label one print. PEER_SCENE, PEER_WARMUP and PEER_FRAMES as
-- there. Every scene, the empty one too, loads the image and the font.
local scene = require("scene")
local kind, warmUp, frames, sprites, labels
local image, font
local frame, start = 0, 0

function love.load()
  -- The bench checks that both programs draw on the same software rasteriser.
  print("renderer", love.graphics.getRendererInfo())
  kind = os.getenv("PEER_SCENE") or "still"
  warmUp = tonumber(os.getenv("PEER_WARMUP") or "30")
  frames = tonumber(os.getenv("PEER_FRAMES") or "200")
  sprites, labels = scene.counts(kind)
  local texels = love.image.newImageData(scene.SIZE, scene.SIZE)
  texels:mapPixel(function(x, y) return scene.texel(x, y) end)
  image = love.graphics.newImage(texels)
  image:setFilter("nearest", "nearest")
  font = love.graphics.newFont("font.ttc", scene.FONT_SIZE)
  love.graphics.setFont(font)
end

function love.update()
  frame = frame + 1
  if frame == warmUp then
    start = love.timer.getTime()
  elseif frame == warmUp + frames then
    print(string.format("frame %.9f", (love.timer.getTime() - start) / frames))
    print(string.format("memory %d", scene.memory()))
    love.event.quit()
  end
end

function love.draw()
  for i = 1, sprites do
    local x, y = scene.sprite(i)
    if kind == "moving" then
      x, y = scene.moved(i, frame, x, y)
    end
    love.graphics.draw(image, x, y)
  end
  for i = 1, labels do
    local x, y, words = scene.label(i)
    love.graphics.print(words, x, y)
  end
end
