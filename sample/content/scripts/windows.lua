-- Opens windows by the name of their template. The table gets the window's events.
local XUIManager = Gannet.XUIManager

local windows = {}
local ids, current, count = {}, {}, 0

function windows.init()
  XUIManager.Instance:Register("XUIManager")
  XUIManager.Init()
  -- The manager's root is made for landscape; these screens are 720 units wide on any phone.
  local scaler = XUIManager.GetUIRoot():GetComponent(Engine.CanvasScaler)
  scaler.referenceResolution = { x = 720, y = 1280 }
  scaler.screenMatchMode = Engine.CanvasScaler.ScreenMatchMode.Expand
end

-- The height of the notch, in UI units.
function windows.notch()
  local screen = Engine.Screen
  return (screen.height - screen.safeArea.yMax) / XUIManager.GetUIRoot():GetComponent(Engine.Canvas).scaleFactor
end

-- A window stays below the notch unless `options.isFullScreen`. The options may also give the
-- `layer`, and the `type`: 0 takes the focus, -1 leaves it alone and 2 hides the windows below.
function windows.open(template, window, options)
  options = options or {}
  if not ids[window] then
    count = count + 1
    ids[window] = count
    XUIManager.AddUIInfo(count, template, options.type or 0, template, window)
  end
  current[template] = ids[window]
  local node = XUIManager.Open(ids[window], options.layer or XUIManager.ELayers.NORMAL, nil)
  if not options.isFullScreen then
    node.uiGameObject.transform.offsetMax = { x = 0, y = -windows.notch() }
  end
  return node
end

function windows.close(template)
  if current[template] then XUIManager.Close(current[template]) end
end

return windows
