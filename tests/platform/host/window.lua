-- WindowTest.cpp plays this in a window on a virtual display.
local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local stage = dofile(os.getenv("GANNET_TESTS") .. "/platform/render/stage.lua")
local Input, Screen = Engine.Input, Engine.Screen
local PATIENCE = 30

local function xdotool(command)
  assert(os.execute("xdotool search --name '^Gannet$' " .. command))
end

local function await(condition)
  Host.Until(condition, PATIENCE)
end

-- From the top left of the display, whose picture is a dump with a header and a colour table.
local function shown(x, y)
  local file <close> = assert(io.open(Engine.Application.persistentDataPath .. "/Xvfb_screen0", "rb"))
  local header = { string.unpack(">" .. ("I4"):rep(20), file:read(80)) }
  file:seek("set", header[1] + header[20] * 12 + y * header[13] + x * 4)
  return string.unpack("<I3", file:read(3))
end

check.case("frames reach the display the right way up, also after a resize", function()
  stage.reset().backgroundColor = stage.BLUE
  stage.quad(stage.at(360, 100), stage.RED)
  Host.Frames(2)
  xdotool("windowmove 0 0 windowfocus")
  await(function() return shown(160, 221) == 0xff0000 and shown(160, 19) == 0x0000ff end)
  xdotool("windowsize 400 300")
  await(function() return Screen.width == 400 and Screen.height == 300 end)
  await(function() return shown(200, 277) == 0xff0000 and shown(390, 10) == 0x0000ff end)
end)

check.case("the mouse and the keys arrive", function()
  xdotool("mousemove --window %1 30 100 mousedown 1")
  await(function() return Input.GetMouseButton(0) end)
  check.near(Input.mousePosition, { x = 30, y = 200 }, 1)
  xdotool("mouseup 1")
  await(function() return not Input.GetMouseButton(0) end)
  for key, name in pairs { a = "A", Escape = "Escape", BackSpace = "Backspace", Shift_L = "Shift" } do
    assert(os.execute("xdotool key " .. key))
    await(function() return Input.GetKeyDown(name) end)
  end
end)

check.case("typed text and the clipboard reach an input field", function()
  local canvas = Engine.GameObject.New("Canvas"):AddComponent(Engine.Canvas)
  local events = stage.add(Engine.EventSystem)
  events.gameObject:AddComponent(Engine.StandardInputModule)
  local field = stage.add(Engine.InputField, nil, nil, canvas)
  field.textComponent = stage.add(Engine.Text, nil, nil, field)
  field:ActivateInputField()
  Host.Frames(2)
  assert(os.execute("xdotool type Hi && xdotool key ctrl+a ctrl+c End ctrl+v"))
  await(function() return field.text == "HiHi" end)
end)

check.case("a hidden window pauses the application", function()
  xdotool("windowunmap")
  await(function() return Engine.Application.isPaused end)
  xdotool("windowmap")
  await(function() return not Engine.Application.isPaused end)
end)
