local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")

local CRC = {}
for n = 0, 255 do
  local c = n
  for _ = 1, 8 do c = c & 1 == 1 and 0xEDB88320 ~ (c >> 1) or c >> 1 end
  CRC[n] = c
end

local function chunk(kind, data)
  local c = 0xFFFFFFFF
  for i = 1, #kind + #data do c = CRC[(c ~ (kind .. data):byte(i)) & 0xFF] ~ (c >> 8) end
  return string.pack(">I4", #data) .. kind .. data .. string.pack(">I4", c ~ 0xFFFFFFFF)
end

-- A picture of the tests with a pHYs and a tEXt chunk after its header, as paint programs leave them.
local function withNotes(path)
  local file <close> = assert(io.open(os.getenv("GANNET_TESTS") .. path, "rb"))
  local picture = file:read("a")
  return picture:sub(1, 33) .. chunk("pHYs", string.pack(">I4I4B", 2835, 2835, 1)) ..
      chunk("tEXt", "Comment\0made") .. picture:sub(34)
end

-- Where each chunk's length is.
local function lengthsOf(png)
  local starts, at = {}, 9
  while at + 8 <= #png do
    starts[#starts + 1] = at
    at = at + 12 + string.unpack(">I4", png, at)
  end
  return starts
end

-- Every cut, every flipped byte and many a wrong chunk length. A damaged length once made the
-- decoder read the same bytes for ever; whatever each copy gives, the loop ends.
local function damagedCopies(png)
  local copies = {}
  for at = 1, #png do
    copies[#copies + 1] = png:sub(1, at - 1)
    copies[#copies + 1] = png:sub(1, at - 1) .. string.char(png:byte(at) ~ 0xFF) .. png:sub(at + 1)
  end
  for _, at in ipairs(lengthsOf(png)) do
    local length = string.unpack(">I4", png, at)
    for _, wrong in ipairs { 0, math.max(length - 1, 0), length + 1, #png - at + 1, 0x7FFFFFFF, 0xFFFFFFFF } do
      copies[#copies + 1] = png:sub(1, at - 1) .. string.pack(">I4", wrong) .. png:sub(at + 4)
    end
  end
  return copies
end

check.case("damaged copies of pictures are refused or decoded, and the game goes on", function()
  local texture = Engine.Texture2D.New(1, 1)
  local results = { [true] = 0, [false] = 0 }
  for _, path in ipairs { "/platform/render/content/resources/corners.png", "/platform/anim/content/resources/patches.png" } do
    local png = withNotes(path)
    check.equal(texture:LoadImage(png), true)
    local past = png:sub(1, 33) .. string.pack(">I4", #png - 33) .. png:sub(38)
    check.equal(texture:LoadImage(past), false)
    for _, copy in ipairs(damagedCopies(png)) do
      local loaded = texture:LoadImage(copy)
      results[loaded] = results[loaded] + 1
    end
  end
  -- A flipped byte of a note only loses the note.
  check.equal({ results[true] > 0, results[false] > 0 }, { true, true })
  Host.Frames(1)
end)
