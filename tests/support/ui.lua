-- Builds UI for tests and plays a finger on it. Boxes are { x, y, width, height } from the parent's
-- lower left corner, so under `ui.screen()` they are screen pixels.
local ui = {}

function ui.set(object, fields)
  for name, value in pairs(fields or {}) do
    object[name] = value
  end
  return object
end

function ui.add(node, class, fields)
  return ui.set(node.gameObject:AddComponent(class), fields)
end

-- Gives the new object's rectangle. Without a box it is stretched over its parent.
function ui.node(parent, name, box)
  local object = Engine.GameObject.New(name)
  object.layer = Engine.Layers.NameToLayer("UI")
  local rect = object:AddComponent(Engine.RectTransform)
  rect:SetParent(parent and parent.transform, false)
  local x, y, width, height = table.unpack(box or { 0, 0, 0, 0 })
  rect.pivot = { x = 0, y = 0 }
  rect.anchorMin = { x = 0, y = 0 }
  rect.anchorMax = box and { x = 0, y = 0 } or { x = 1, y = 1 }
  rect.sizeDelta = { x = width, y = height }
  rect.anchoredPosition = { x = x, y = y }
  return rect
end

function ui.image(parent, name, box, fields)
  return ui.add(ui.node(parent, name, box), Engine.Image, fields)
end

-- Where a rectangle lies in its parent, as a box.
function ui.box(node)
  local rect, around = node.transform.rect, node.transform.parent.rect
  local at = node.transform.localPosition
  return { at.x + rect.x - around.x, at.y + rect.y - around.y, rect.width, rect.height }
end

local current

-- A fresh overlay canvas with an event system, in place of the last one.
function ui.screen()
  if not Engine.IsNull(current) then
    Engine.Object.DestroyImmediate(current.gameObject)
  end
  current = ui.node(nil, "Screen")
  ui.add(current, Engine.Canvas)
  ui.add(current, Engine.GraphicRaycaster)
  VeskGUICreator.CreateEventSystem(current)
  Host.Frames(1)
  return current
end

local function step(action)
  return function(...)
    action(...)
    Host.Frames(1)
  end
end

ui.down, ui.move, ui.up = step(Host.PointerDown), step(Host.PointerMove), step(Host.PointerUp)

function ui.tap(x, y)
  ui.down(x, y)
  ui.up(x, y)
end

-- Presses at the first point and moves through the others. The finger stays down.
function ui.drag(...)
  for index, point in ipairs({ ... }) do
    (index == 1 and ui.down or ui.move)(point[1], point[2])
  end
end

function ui.keys(...)
  for _, name in ipairs({ ... }) do
    Host.Key(name)
    Host.Frames(2)
  end
end

ui.type = step(Host.Type)

-- A list that gets the first value of every call of the event, or true where there is none.
function ui.record(event)
  local values = {}
  event:AddListener(function(value)
    values[#values + 1] = value == nil or value
  end)
  return values
end

return ui
