local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")

local function clicksOf(node)
  return ui.record(ui.add(node, Engine.Button, { transition = 0 }).onClick)
end

check.case("a polygon is drawn and hit only inside, and follows its image", function()
  local screen = ui.screen()
  ui.image(screen, "Paper")
  local image = ui.image(screen, "Wedge", { 100, 100, 100, 100 }, { sprite = Engine.Resources.Load("wedge", Engine.Sprite) })
  ui.add(image, PolygonImage)
  ui.add(image, PolygonButton)
  local clicks = clicksOf(image)
  local function hits(x, y)
    local before = #clicks
    ui.tap(x, y)
    return #clicks > before
  end
  Host.Frames(1)
  check.pixel(120, 120, "#ff0000")
  check.pixel(170, 150, "#ffffff")
  check.equal({ hits(120, 120), hits(170, 150), hits(150, 150) }, { true, false, false })

  image.transform.sizeDelta = { x = 200, y = 200 }
  Host.Frames(1)
  check.equal({ hits(170, 150), hits(280, 280) }, { true, false })
  image.sprite = nil
  Host.Frames(1)
  check.equal(hits(280, 280), true)

  Engine.Object.DestroyImmediate(image:GetComponent(PolygonImage))
  check.equal(hits(280, 280), true)
  check.logged("Using click PolygonImage Error ")
end)

check.case("an invisible graphic takes taps", function()
  local screen = ui.screen()
  ui.image(screen, "Paper", nil, { color = Engine.Color.blue })
  local clicks = clicksOf(ui.add(ui.node(screen, "Area", { 0, 0, 100, 100 }), NonDrawingGraphic))
  Host.Frames(1)
  ui.tap(50, 50)
  ui.tap(150, 50)
  check.equal(#clicks, 1)
  check.pixel(50, 50, "#0000ff")
end)

check.case("a touch passes from the front through the areas, up to a blocking one", function()
  ui.screen()
  local root = Engine.Object.Instantiate(Engine.Resources.Load("Areas", Engine.GameObject))
  local panel, calls = {}, nil
  for _, name in ipairs({ "Back", "Wall", "Front" }) do
    panel["OnPassthrough_" .. name] = function(_, at) calls[#calls + 1] = ("%s %d"):format(name, at.x) end
  end
  Gannet.XUI.Link(root, panel, true)
  Host.Frames(1)
  local function touch(x, y)
    calls = {}
    ui.down(x, y)
    Host.Frames(3)
    ui.up(x, y)
    return calls
  end
  check.equal(touch(480, 640), { "Front 480", "Back 480" })
  check.equal(touch(360, 640), { "Front 360" })
  check.equal(touch(10, 10), {})
  root.transform:Find("Wall").gameObject:SetActive(false)
  check.equal(touch(360, 680), { "Back 360" })
  root:GetComponent(Engine.GraphicRaycaster).enabled = false
  check.equal(touch(480, 640), {})

  local pass = root:GetComponent(UIpassthrough)
  pass.onIngnoreEventAreas = { pass.onEventAreas[1] }
  check.raises("listed twice", pass.OnInitEventMap, pass)
end)
