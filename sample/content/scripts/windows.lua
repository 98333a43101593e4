-- Opens windows by the name of their template. The table gets the window's events.
local XUIManager = Gannet.XUIManager

local windows = {}
local ids, current, count = {}, {}, 0

function windows.init()
  XUIManager.Instance:Register("XUIManager")
  XUIManager.Init()
end

-- `options` may give the `layer`, and the `type`: 0 takes the focus, -1 leaves it alone and 2 also
-- hides the windows below.
function windows.open(template, window, options)
  options = options or {}
  if not ids[window] then
    count = count + 1
    ids[window] = count
    XUIManager.AddUIInfo(count, template, options.type or 0, template, window)
  end
  current[template] = ids[window]
  return XUIManager.Open(ids[window], options.layer or XUIManager.ELayers.NORMAL, nil)
end

function windows.close(template)
  if current[template] then XUIManager.Close(current[template]) end
end

return windows
