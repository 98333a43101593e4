local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local Message, Utility = Gannet.XMessageBase, Gannet.XUtility

check.case("each kind of value has its bytes and reads back", function()
  for _, case in ipairs({
    { "WriteFloat", 12.345, "\0\0\4\210", "ReadFloat", 12.34 },
    { "Write", -0.5, "\255\255\255\206", "ReadFloat", -0.5 },
    { "WriteFloat", 1e30, "\127\255\255\255", "ReadInt", 0x7fffffff },
    { "WriteFloat", 0 / 0, "\0\0\0\0", "ReadInt", 0 },
    { "WriteShort", -2, "\255\254", "ReadUshort", 65534 },
    { "Write", -1, "\255\255\255\255", "ReadUint", 0xffffffff },
    { "Write", 1 << 40, "\0\0\1\0\0\0\0\0", "ReadLong", 1 << 40 },
    { "WriteLong", 7, "\0\0\0\0\0\0\0\7", "ReadDouble", 7 },
    { "Write", "abc", "\0\3abc", "ReadString", "abc" },
    { "WriteChar", -1, "\255", "ReadByte", 255 },
    { "Write", true, "\1", "ReadBool", true },
  }) do
    local message = Message.New()
    message[case[1]](message, case[2])
    check.equal(message:GetBuffer(), case[3], case[1])
    message:ResetPosition()
    check.near(message[case[4]](message), case[5], 1e-5, case[4])
    check.raises("IOException", message.ReadByte, message)
  end
  check.equal(Utility.GetInt("\1\2\3\4", false), 0x04030201)
  check.equal(Utility.GetLong("\1\2\0\0\0\0\0\0", false), 513)
  check.equal(Utility.GetBytes(258, false), "\2\1\0\0")
  check.raises("ArgumentException", Utility.GetInt, "\1\2\3", true)
end)

local function filled(payload)
  local source = Message.New()
  source:WriteBytes(payload, #payload)
  source:ResetPosition()
  return Message.Create(source, #payload)
end

check.case("a reused message keeps its buffer but reads only its own payload", function()
  local first = filled("a longer payload")
  first:Reset()
  local second = filled("abc")
  assert(second == first)
  check.equal({ second:GetLength(), second:GetBuffer() }, { 3, "abconger payload" })
  check.raises("IOException", second.Read, second, 4)
  check.raises("IOException", second.Read, second, -1)
  second:WriteBytes(("x"):rep(100000), 100000)
  second:Reset()
  check.equal(filled("short"):GetBuffer(), "short", "a long leftover is dropped")
end)

check.case("the pool holds a message once, and starts over beyond 21", function()
  local twice = Message.Create(0)
  twice:Reset()
  twice:Reset()
  assert(Message.Create(0) == twice and Message.Create(0) ~= twice)
  local last
  for _ = 1, 22 do
    last = Message.New()
    last:Reset()
  end
  assert(Message.Create(0) == last)
end)

check.case("the digest and the cipher give the published results", function()
  check.equal(Utility.MD5Encrypt(""), "d41d8cd98f00b204e9800998ecf8427e")
  local function bytes(hex) return (hex:gsub("..", function(h) return string.char(tonumber(h, 16)) end)) end
  local cipher = Utility.Encrypt_128_ECB(bytes("00112233445566778899aabbccddeeff"),
    bytes("000102030405060708090a0b0c0d0e0f"))
  check.equal({ #cipher, cipher:sub(1, 20) }, { 44, "acTg2Gp7BDDYzbeAcLTF" })
  assert(Utility.Encrypt_128_ECB("text") ~= Utility.Encrypt_128_ECB("text"))
  assert(not pcall(Utility.Encrypt_128_ECB, "text", "short key"))
end)
