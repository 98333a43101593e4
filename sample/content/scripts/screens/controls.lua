-- A screen with one of every control. Its status line tells what was last done.
local windows = require("windows")

local controls = {}

local SLOTS = 30

local function part(root, path, class)
  return root.transform:Find(path):GetComponent(class)
end

local function report(format)
  return function(value)
    controls.status.text = format:format(value)
  end
end

local function fillHold(root)
  local first = root.transform:Find("Hold/Viewport/Content/Slot")
  for index = SLOTS, 1, -1 do
    local slot = index == 1 and first or Engine.Object.Instantiate(first.gameObject, first.parent).transform
    local name = "货箱 " .. index
    slot:SetAsFirstSibling()
    part(slot, "Label", Engine.Text).text = name
    slot:GetComponent(Engine.Button).onClick:AddListener(report("Opened " .. name))
  end
end

local function listen(root)
  part(root, "Sail", Engine.Button).onClick:AddListener(report("Under sail"))
  part(root, "Speed", Engine.Slider).onValueChanged:AddListener(report("%d knots"))
  part(root, "Ship", Engine.InputField).onEndEdit:AddListener(report("She is the %s"))
  for _, name in ipairs({ "Cargo", "Crew" }) do
    part(root, "Tabs/" .. name, Engine.Toggle).onValueChanged:AddListener(function(isOn)
      if isOn then report("Showing the %s")(name:lower()) end
    end)
  end
end

function controls:awake()
  local root = self.Behaviour.gameObject
  self.status = part(root, "Status", Engine.Text)
  -- A closed window waits in its pool, and comes back with its slots and listeners.
  if root ~= self.prepared then
    self.prepared = root
    fillHold(root)
    listen(root)
  end
end

function controls.open()
  windows.open("Controls", controls)
end

function controls.close()
  windows.close("Controls")
end

return controls
