-- Registers windows whose tables write down every call, and taps what they show.
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")
local Manager = Gannet.XUIManager

local windows = {}
local calls, count = {}, 0

Manager.Instance:Register("XUIManager")
Manager.Init()

-- Gives the table the functions of these names. Each notes "table.function(arguments)".
function windows.listen(window, names)
  for name in names:gmatch("%S+") do
    window[name] = function(self, ...)
      local shown = {}
      for i, value in ipairs({ ... }) do shown[i] = type(value) == "userdata" and "point" or tostring(value) end
      calls[#calls + 1] = ("%s.%s(%s)"):format(self.name, name, table.concat(shown, ","))
    end
  end
  return window
end

-- What has been noted since the last time, as one text.
function windows.calls()
  local text = table.concat(calls, " ")
  calls = {}
  return text
end

-- Registers a table, which `window.id` then opens. The template is "Plain" unless it names one.
function windows.add(window, listened)
  count = count + 1
  window.id = count
  windows.listen(window, listened or "")
  Manager.AddUIInfo(count, window.name, window.type or 0, window.template or "Plain", window)
  window.node = Manager.FindUI(count)
  return window
end

function windows.open(window, layer, ...)
  return Manager.Open(window.id, layer or 0, nil, ...)
end

function windows.reset()
  Manager.CloseAllUI()
  calls = {}
end

function windows.child(window, path)
  return window.node.uiGameObject.transform:Find(path)
end

-- The screen point of a child's pivot.
function windows.at(window, path)
  Host.Frames(1)
  local point = Manager.GetUICamera():WorldToScreenPoint(windows.child(window, path).position)
  return math.floor(point.x), math.floor(point.y)
end

function windows.tap(window, path)
  ui.tap(windows.at(window, path))
end

return windows
