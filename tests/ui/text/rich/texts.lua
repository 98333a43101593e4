-- What the tests of the rich texts share. The content has the sprites "red" (square) and "wide"
-- (green, twice as wide as high).
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")

local texts = { ui = ui, EM = 40, SMILE = "😀" }

function texts.emoji(code, character, sprite)
  ChatTextConfigMgr.Instance:SetKeyToByteLs(code, character:byte(1, 4))
  ChatTextConfigMgr.Instance:SetKeyForImageName(code, sprite)
end

texts.emoji("[$SMILE]", texts.SMILE, "red")
texts.emoji("[$LOST]", "😿", "lost")  -- a sprite that is missing

-- On a fresh black screen, with its top left corner at (0, 400) unless the box says otherwise.
function texts.new(class, fields, box)
  local screen = ui.screen()
  ui.image(screen, "Backdrop", nil, { color = { r = 0, g = 0, b = 0, a = 1 } })
  local label = ui.add(ui.node(screen, "Label", box or { 0, 0, 720, 400 }), class, { fontSize = texts.EM })
  return ui.set(label, fields)
end

-- Of a plain text, which is what positions in a marked-up one are compared with.
function texts.width(text)
  local ruler = ui.add(ui.node(nil, "Ruler"), Engine.Text, { fontSize = texts.EM, text = text })
  local width = ruler.preferredWidth
  Engine.Object.DestroyImmediate(ruler.gameObject)
  return width
end

function texts.images(label)
  return label.gameObject:GetComponentsInChildren(Engine.Image, true)
end

-- The height of the middle of a text line, counted from 1.
function texts.line(number)
  return 400 - 47 * number + 20
end

-- The stretch of a text line that is a link, as { from, to }; nil when there is none.
function texts.linkOn(label, number)
  local stretch
  for x = 0, 719 do
    local hit = label:IsRaycastLocationValid({ x = x, y = texts.line(number) }, nil)
    if hit and hit ~= -1 then
      stretch = { from = stretch and stretch.from or x, to = x }
    end
  end
  return stretch
end

function texts.stretch(before, link)
  return { from = texts.width(before), to = texts.width(before .. link) }
end

function texts.tapAfter(before, number)
  ui.tap(texts.width(before) + 10, texts.line(number or 1))
end

-- A function, and the list of the arguments of its calls.
function texts.recorder()
  local calls = {}
  return function(...) calls[#calls + 1] = { ... } end, calls
end

-- A panel whose label 0 is this one. Gives its id.
function texts.panel(label)
  local panel = label.transform.parent.gameObject:AddComponent(Gannet.XUI)
  assert(Gannet.XUI.AddUIElement(panel.id, label, "Text") == 0)
  return panel.id
end

function texts.loadSprites()
  local label = texts.new(chatText)
  label:SetShowText(texts.SMILE)
  Host.Until(function() return texts.images(label)[1].sprite end, 20)
  -- It stays, and so keeps the bundle loaded.
  label.transform:SetParent(nil, false)
end

return texts
