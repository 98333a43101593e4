local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")

-- A setter only leaves a dirty mark, so a wild value does its harm in the frame that follows.
local properties = {
  Canvas = { numbers = "scaleFactor referencePixelsPerUnit planeDistance renderMode" },
  CanvasScaler = { numbers = "scaleFactor matchWidthOrHeight", vectors = "referenceResolution" },
  RectMask2D = { vectors = "padding" },
  RectTransform = { vectors = "anchorMin anchorMax pivot sizeDelta anchoredPosition localScale" },
  Image = { numbers = "type fillMethod fillOrigin fillAmount pixelsPerUnitMultiplier", vectors = "color" },
  Text = { numbers = "fontSize fontStyle lineSpacing alignment resizeTextMaxSize", vectors = "tint" },
  Outline = { vectors = "effectDistance effectColor" },
}
local values = { 0 / 0, math.huge, 3e38, -3e38, 1e-40, 2147483647, -2147483648, -1, 0, 2, 3 }

local function build()
  local parts = {}
  local function node(parent, ...)
    local object = Engine.GameObject.New("Node")
    object.transform:SetParent(parent and parent.transform, false)
    for _, class in ipairs({ ... }) do parts[class] = object:AddComponent(Engine[class]) end
    return object
  end
  local root = node(nil, "Canvas", "CanvasScaler")
  node(node(node(root, "RectMask2D"), "RectTransform", "Image"), "Text", "Outline")
  parts.Canvas.pixelPerfect = true
  parts.Image.sprite = Engine.Sprite.Create(Engine.Texture2D.New(8, 8),
    { x = 0, y = 0, width = 8, height = 8 }, { x = 0, y = 0 }, 100, { x = 1, y = 1, z = 1, w = 1 })
  parts.Text.text = "a 田\n<size=9><quad image=a size=5 width=2/>b"
  return root, parts
end

check.case("no value of a property breaks the next frame", function()
  for class, names in pairs(properties) do
    for kind, list in pairs(names) do
      for name in list:gmatch("%S+") do
        local root, parts = build()
        for i, n in ipairs(values) do
          parts.Image.type = i % 4
          parts.Text.resizeTextForBestFit = i % 2 == 0
          local value = kind == "numbers" and n or { x = n, y = n, z = n, w = n, r = n, g = n, b = n, a = n }
          pcall(function() parts[class][name] = value end)
          Host.Frames(1)
          Engine.Graphics.CountDrawCalls() -- merges the batches
          parts.Text:Raycast({ x = 360, y = 640 }, nil)
        end
        Engine.Object.Destroy(root)
      end
    end
  end
end)
