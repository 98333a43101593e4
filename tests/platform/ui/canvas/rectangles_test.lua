local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")

local Utility = Engine.RectTransformUtility

local function add(class, parent, fields)
  local object = Engine.GameObject.New("Node")
  object.transform:SetParent(parent and parent.transform, false)
  local component = object:AddComponent(class)
  for name, value in pairs(fields or {}) do component[name] = value end
  return component
end

local function v(x, y) return { x = x, y = y } end

local function stretch(rect)
  rect.anchorMin, rect.anchorMax, rect.sizeDelta = v(0, 0), v(1, 1), v(0, 0)
  return rect
end

check.case("a rectangle follows its anchors when the parent changes", function()
  local parent = add(Engine.RectTransform, nil, { sizeDelta = v(400, 200), pivot = v(0, 0) })
  local child = stretch(add(Engine.RectTransform, parent))
  child.offsetMin, child.offsetMax = v(10, 20), v(-30, -40)
  check.near(child.rect, { x = -180, y = -70, width = 360, height = 140 })
  check.near(child.localPosition, v(190, 90))

  parent.sizeDelta = v(800, 200)
  check.near(child:GetWorldCorners()[3], v(770, 160))
  child:SetSizeWithCurrentAnchors(Engine.RectTransform.Axis.Horizontal, 100)
  check.near(child.sizeDelta, v(-700, -60))
  child:SetInsetAndSizeFromParentEdge(Engine.RectTransform.Edge.Top, 5, 50)
  check.near(child:GetWorldCorners()[2], v(340, 195))
  child.localPosition = { x = 0, y = 0, z = 0 }
  check.near(child.anchoredPosition, v(-400, -200))

  child.sizeDelta = v(0 / 0, math.huge)
  check.near(child.rect, { width = 100, height = 50 })
end)

check.case("re-parenting keeps either the anchored or the world placement", function()
  local small = add(Engine.RectTransform, nil, { sizeDelta = v(100, 100) })
  local large = add(Engine.RectTransform, nil, { sizeDelta = v(300, 300), anchoredPosition = v(7, 9) })
  local child = stretch(add(Engine.RectTransform, small))
  child:SetParent(large, true)
  check.near(child:GetWorldCorners()[3], v(50, 50))
  stretch(child).anchoredPosition = v(0, 0)
  child:SetParent(small, false)
  check.near(child.rect, { width = 100, height = 100 })
end)

check.case("the scaler sizes the root, also after the screen has changed", function()
  local canvas = add(Engine.Canvas)
  local scaler = canvas.gameObject:AddComponent(Engine.CanvasScaler)
  scaler.uiScaleMode = Engine.CanvasScaler.ScaleMode.ScaleWithScreenSize
  scaler.referenceResolution = v(360, 160)
  for match, scale in pairs({ [0] = 2, [0.5] = 4, [1] = 8 }) do
    scaler.matchWidthOrHeight = match
    check.near(canvas.scaleFactor, scale)
    check.near(canvas.transform.rect, { width = 720 / scale, height = 1280 / scale })
  end
  scaler.matchWidthOrHeight = 0
  Host.Resize(1080, 1920) -- still 16:9, so the screen adapter leaves the match alone
  Host.Frames(1)
  check.near(canvas.transform.rect, { width = 360, height = 640 })
  check.near(canvas.transform:GetWorldCorners()[3], v(1080, 1920))
  Host.Resize(720, 1280)
  Host.Frames(1)
end)

check.case("a window that was a root for a moment gets its own rectangle back", function()
  local window = stretch(add(Engine.RectTransform))
  window.offsetMin = v(20, 0)
  local canvas = window.gameObject:AddComponent(Engine.Canvas)
  check.near(window.rect, { width = 720 })
  window:SetParent(add(Engine.Canvas).transform, false)
  check.equal(canvas.isRootCanvas, false)
  check.near(window:GetWorldCorners()[1], v(20, 0))
  check.near(window.rect, { width = 700, height = 1280 })
end)

check.case("screen points map into a camera-space canvas", function()
  for _, carried in ipairs({ false, true }) do
    local canvas = add(Engine.Canvas, nil, { renderMode = Engine.RenderMode.ScreenSpaceCamera })
    local camera = add(Engine.Camera, carried and canvas or nil, { orthographic = carried })
    camera.nearClipPlane = carried and -10 or 1
    canvas.worldCamera = camera
    Host.Frames(2)
    local hit, point = Utility.ScreenPointToLocalPointInRectangle(canvas.transform, v(460, 600), camera)
    check.equal(hit, true)
    check.near(point, v(100, -40), 0.05)
    check.near(camera.transform.position, { x = 0, y = 0, z = 0 })
  end
end)

check.case("ray casts heed edges, padding, masks and groups", function()
  local canvas = add(Engine.Canvas)
  local mask = add(Engine.RectMask2D, canvas)
  local group = add(Engine.CanvasGroup, mask)
  local image = add(Engine.Image, group)
  local function hits(x, y) return image:Raycast(v(360 + x, 640 + y), nil) end
  check.equal({ hits(-50, -50), hits(50, 0), hits(0, 50) }, { true, false, false })
  image.raycastPadding = { x = -100, y = 0, z = 10, w = 0 }
  check.equal({ hits(45, 0), hits(-60, 0) }, { false, false })
  mask.enabled = false
  check.equal(hits(-60, 0), true)
  group.blocksRaycasts = false
  check.equal(hits(0, 0), false)
  image.gameObject:AddComponent(Engine.CanvasGroup).ignoreParentGroups = true
  check.equal(hits(0, 0), true)
  image.transform.localScale = { x = 0, y = 0, z = 0 }
  check.equal(hits(0, 0), false)
end)

check.case("relative bounds take in active descendants only", function()
  local root = add(Engine.RectTransform, nil, { anchoredPosition = v(1000, 0) })
  local child = add(Engine.RectTransform, root, { anchoredPosition = v(100, 0) })
  add(Engine.RectTransform, child, { anchoredPosition = v(0, 100) })
  add(Engine.RectTransform, child, { sizeDelta = v(9000, 9000) }).gameObject:SetActive(false)
  local bounds = Utility.CalculateRelativeRectTransformBounds(root, child)
  check.near(bounds.center, v(100, 50))
  check.near(bounds.size, v(100, 200))
end)
