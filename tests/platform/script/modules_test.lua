local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local protobuf, struct, sql = require("protobuf.c"), require("struct"), require("luasqleet")

local function write(path, bytes)
  local file <close> = assert(io.open(path, "wb"))
  file:write(bytes)
end

local function read(path)
  local file <close> = assert(io.open(path, "rb"))
  return file:read("a")
end

local function protoc(options, input)
  write("input", input or "")
  assert(os.execute("protoc game.proto " .. options .. " < input > output"))
  return read("output")
end

check.case("struct packs and unpacks", function()
  local bytes = struct.pack(">I2s2", 7, "ahoy")
  check.equal({ bytes, struct.size(">I2i8") }, { "\0\7\0\4ahoy", 10 })
  check.equal({ struct.unpack(">I2s2", bytes) }, { 7, "ahoy", 9 })
end)

check.case("protobuf.c and protoc read what the other writes", function()
  write("game.proto", [[
    syntax = "proto3";
    package game;
    enum Rig { RAFT = 0; SLOOP = 2; }
    message Ship {
      string name = 1; sint64 gold = 2; Rig rig = 3; repeated float marks = 4;
      map<string, int32> cargo = 5; Ship escort = 6; bytes seal = 7;
    }]])
  protoc("-o game.pb")
  assert(protobuf.load(read("game.pb")))
  local text = [[name: "海燕" gold: -9007199254740993 rig: SLOOP marks: [1.5, -2]
    cargo { key: "rum" value: 3 } escort { name: "Tern" } seal: "\000\377"]]
  local ship = { name = "海燕", gold = -9007199254740993, rig = 2, marks = { 1.5, -2 }, cargo = { rum = 3 },
    escort = { name = "Tern", gold = 0, rig = 0, marks = {}, cargo = {}, seal = "" }, seal = "\0\255" }
  local theirs = protoc("--encode=game.Ship", text)
  check.equal(protobuf.decode("game.Ship", theirs .. "left over", #theirs), ship)
  check.equal(protoc("--decode=game.Ship", protobuf.encode("game.Ship", ship)), protoc("--decode=game.Ship", theirs))

  check.equal(protobuf.decode("game.Ship", theirs:sub(1, -2)), nil)
  check.equal(protobuf.load("\255\255"), nil)
  ship.escort = ship
  for _, bad in ipairs({ ship, { mast = 1 }, { rig = "BARGE" }, { cargo = { rum = 1 << 40 } }, { marks = 1 } }) do
    assert(not pcall(protobuf.encode, "game.Ship", bad))
  end
end)

check.case("luasqleet binds parameters, and a keyed file opens only with its key", function()
  local trick = "'); DROP TABLE mail; --"
  do
    local db <close> = assert(sql.open("mail.db", "k3y"))
    assert(db:execute("CREATE TABLE mail (id INTEGER PRIMARY KEY, body, weight)"))
    check.equal({ db:execute("INSERT INTO mail (body, weight) VALUES (?, ?)", trick, 1 << 60) }, { 1, 1 })
    check.equal(db:query("SELECT nothing FROM nowhere"), nil)
  end
  assert(not read("mail.db"):find("DROP TABLE", 1, true))
  check.equal(sql.open("mail.db", "wrong"), nil)
  local db = assert(sql.open("mail.db", "k3y"))
  check.equal(db:query("SELECT * FROM mail WHERE id = ?", 1), { { id = 1, body = trick, weight = 1 << 60 } })
  db:close()
  assert(not pcall(db.query, db, "SELECT 1"))
end)
