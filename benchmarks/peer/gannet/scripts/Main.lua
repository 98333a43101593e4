-- The peer scenes as a game would build them: one overlay canvas of Image sprites and Text labels,
-- moved, if at all, through each transform's localPosition. PEER_SCENE names the scene; the mean
-- wall time of PEER_FRAMES frames after PEER_WARMUP is printed, in seconds, then the anonymous
-- memory in kilobytes, and the run ends. Every scene, the empty one too, loads the texture and the
-- font and has the UI shader built, as the peer has them before its first frame.
local scene = require("scene")

local function node(parent, x, y, width, height)
  local object = Engine.GameObject.New("Node")
  object.layer = Engine.Layers.NameToLayer("UI")
  local rect = object:AddComponent(Engine.RectTransform)
  rect:SetParent(parent.transform, false)
  rect.pivot = { x = 0, y = 0 }
  rect.anchorMin = { x = 0, y = 0 }
  rect.anchorMax = { x = 0, y = 0 }
  rect.sizeDelta = { x = width, y = height }
  -- The scene counts from the top left, the canvas from the bottom left.
  rect.anchoredPosition = { x = x, y = scene.HEIGHT - y - height }
  return rect
end

local function ringSprite()
  local texture = Engine.Texture2D.New(scene.SIZE, scene.SIZE)
  local texels = {}
  for y = 0, scene.SIZE - 1 do
    for x = 0, scene.SIZE - 1 do
      local r, g, b, a = scene.texel(x, scene.SIZE - 1 - y)
      texels[#texels + 1] = { r = r, g = g, b = b, a = a }
    end
  end
  texture:SetPixels(texels)
  texture.filterMode = Engine.FilterMode.Point
  texture:Apply()
  return Engine.Sprite.Create(texture, { x = 0, y = 0, width = scene.SIZE, height = scene.SIZE },
    { x = 0, y = 0 })
end

local function canvas(name)
  local screen = Engine.GameObject.New(name)
  screen.layer = Engine.Layers.NameToLayer("UI")
  screen:AddComponent(Engine.RectTransform)
  screen:AddComponent(Engine.Canvas)
  return screen
end

-- The shader is built when it first draws: one plain image below the screen's edge does that, in a
-- canvas of its own that is gone after the first frame.
local function buildShader()
  local warmUp = canvas("ShaderWarmUp")
  node(warmUp, 0, scene.HEIGHT, 1, 1).gameObject:AddComponent(Engine.Image)
  return warmUp
end

local function build(kind)
  local screen = canvas("Screen")
  local sprite = ringSprite()
  Engine.Font.Default()
  local spriteCount, labelCount = scene.counts(kind)
  -- Only the moving scene needs to find its sprites again.
  local sprites = {}
  for i = 1, spriteCount do
    local x, y = scene.sprite(i)
    local rect = node(screen, x, y, scene.SIZE, scene.SIZE)
    rect.gameObject:AddComponent(Engine.Image).sprite = sprite
    if kind == "moving" then
      sprites[i] = { transform = rect, x = x, y = y }
    end
  end
  for i = 1, labelCount do
    local x, y, words = scene.label(i)
    local text = node(screen, x, y, 136, 24).gameObject:AddComponent(Engine.Text)
    text.fontSize = scene.FONT_SIZE
    text.color = { r = 1, g = 1, b = 1, a = 1 }
    text.text = words
  end
  return sprites
end

function OnLevelWasLoaded() end

function OnNativeMessage() end

function Main()
  local kind = os.getenv("PEER_SCENE") or "still"
  local warmUp = tonumber(os.getenv("PEER_WARMUP") or "30")
  local frames = tonumber(os.getenv("PEER_FRAMES") or "200")
  Engine.Application.targetFrameRate = 100000
  local shaderWarmUp = buildShader()
  local sprites = build(kind)
  local frame, start = 0, 0
  local place = { x = 0, y = 0, z = 0 }
  Engine.onUpdate:Add(function()
    frame = frame + 1
    if frame == 2 then
      Engine.Object.Destroy(shaderWarmUp)
    end
    if kind == "moving" then
      for i = 1, #sprites do
        local sprite = sprites[i]
        local x, y = scene.moved(i, frame, sprite.x, sprite.y)
        -- A local position counts from the canvas's pivot, its centre.
        place.x, place.y = x - scene.WIDTH / 2, scene.HEIGHT / 2 - y - scene.SIZE
        sprite.transform.localPosition = place
      end
    end
    if frame == warmUp then
      start = Engine.Time.realtimeSinceStartup
    elseif frame == warmUp + frames then
      print(string.format("frame %.9f", (Engine.Time.realtimeSinceStartup - start) / frames))
      print(string.format("memory %d", scene.memory()))
      Engine.Application.Quit()
    end
  end)
end
