local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local texts = dofile(os.getenv("GANNET_TESTS") .. "/ui/text/rich/texts.lua")

local PIECES = {
  "<color=#f00>", "<color=red>", "</color>", "<size=12>", "<size=99999>", "<size=0>", "</size>", "<b>",
  "</b>", "<i>", "<Link=", "<Link7=", "<Link99999999999999999999=", "/>", "<herf=u>", "</>",
  "<a href=n>", "</a>", "<Image=red>", "<Image=", ">", "<", "<quad image=red size=20 width=1/>",
  "<quad image=red size=50% width=9%/>", "<quad image=", " size=3 width=2/>", "[$SMILE]", "[$", "]",
  texts.SMILE, "田", "中文", "word", " ", "\n", "\0", "\xf0\x9f", "\xe7", "\xff",
}

local function randomText()
  local parts = {}
  for index = 1, math.random(0, 30) do
    parts[index] = math.random(12) == 1 and string.char(math.random(0, 255)) or PIECES[math.random(#PIECES)]
  end
  return table.concat(parts)
end

local function assign(label, text) label.text = text end

texts.loadSprites()
MultilingualMgr.Instance:SetLuaTable({ nativeGetString = randomText })
math.randomseed(9)

for _, kind in ipairs({
  { "chatText", "SetShowText" }, { "SkillText", "SetShowText" }, { "ImageText", "SetShowText" },
  { "LinkText", "SetText" }, { "MultilingualLinkText", "SetText" }, { "LinkImageText" },
  { "ShrinkText" }, { "SkewedText" },
}) do
  check.case(kind[1] .. " survives random markup and bytes", function()
    local label = texts.new(_G[kind[1]], { fontSize = 20, resizeTextMinSize = 17, resizeTextMaxSize = 20 })
    texts.ui.add(label, TextOutline)
    if kind[1] == "MultilingualLinkText" then label.linkKey = 1 end
    if kind[2] == "SetShowText" then label:SetLinkOnClickFunc(1, type, 0, true, "red") end
    for _ = 1, 60 do
      label.transform.sizeDelta = { x = math.random(100, 400), y = math.random(0, 120) }
      label.resizeTextForBestFit = math.random(2) == 1
      label.supportRichText = math.random(8) > 1
      -- Setting the text directly leaves the tables of the one before in place.
      local show = kind[2] and math.random(5) > 1 and label[kind[2]] or assign
      show(label, randomText())
      Engine.Canvas.ForceUpdateCanvases()
    end
    -- Broken tags name sprites that do not exist; anything else that was logged is a fault.
    Engine.Object.DestroyImmediate(label.gameObject)
    Host.Frames(2)
    for _, line in ipairs(Host.Console()) do
      assert(not line:find("Exception") and not line:find("vertices"), line)
    end
  end)
end
