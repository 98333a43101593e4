local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local GameObject, Vector3 = Engine.GameObject, Engine.Vector3

check.case("one native object is one Lua value, and a class table is its type", function()
  local object = GameObject.New("A")
  assert(rawequal(object.transform.gameObject, object))
  assert(object:GetComponent(Engine.Transform) == object:GetComponent("Transform"))
  assert(object:GetType() == GameObject)
  check.equal(tostring(object), "A (Engine.GameObject)")
end)

check.case("a reference follows a transform that is replaced", function()
  local object = GameObject.New()
  local transform = object.transform
  object:AddComponent(Engine.RectTransform)
  transform.sizeDelta = { x = 3, y = 4 }
  assert(rawequal(transform, object.transform))
  check.near(transform.sizeDelta, { x = 3, y = 4 })
end)

check.case("vectors and colours are values with operators", function()
  local transform = GameObject.New().transform
  transform.localPosition = 2 * Vector3.New(1, 2, 3) - { x = 1 }
  transform.localPosition.x = 9
  check.equal(transform.localPosition, Vector3.New(1, 4, 6))
  local place = { y = 2 }
  transform.localPosition = place
  check.equal(transform.localPosition, Vector3.New(0, 2, 0))
  place.x, place.z, place.w = 1, 3, 4
  transform.localPosition = place
  check.equal(transform.localPosition, Vector3.New(1, 2, 3))
  transform.localPosition = Engine.Vector2.New(7, 8)
  check.equal(tostring(-transform.localPosition / -1), "(7, 8, 0)")
  check.near(Engine.Quaternion.Euler(0, 90, 0) * Vector3.forward, Vector3.right)
  check.equal(Engine.Color.red * 0.5, Engine.Color.New(0.5, 0, 0, 0.5))
end)

check.case("a table for a vector property is read field by field, as for any structure", function()
  local rect = GameObject.New():AddComponent(Engine.RectTransform)
  local function fromIndex(index) return setmetatable({ y = 2 }, { __index = index }) end
  for _, case in ipairs({
    { { x = 1.5, y = 2, z = -3 }, Vector3.New(1.5, 2, -3) },
    { { z = 5, w = 4 }, Vector3.New(0, 0, 5) },
    { {}, Vector3.New(0, 0, 0) },
    { fromIndex(function(_, key) return key == "x" and 7 or nil end), Vector3.New(7, 2, 0) },
  }) do
    rect.localPosition = case[1]
    check.equal(rect.localPosition, case[2])
  end
  for _, case in ipairs({
    { { x = 1, y = "2" }, "InvalidCastException: number expected, got string" },
    { { x = 1, y = {} }, "InvalidCastException: number expected, got script value" },
    { fromIndex({ x = "1" }), "InvalidCastException: number expected, got string" },
    { { a = 1 }, "does not take (Engine.RectTransform, table)" },
    { 5, "does not take (Engine.RectTransform, integer)" },
  }) do
    check.raises(case[2], function() rect.localPosition = case[1] end)
  end
  check.equal(rect.localPosition, Vector3.New(7, 2, 0))
  Engine.Object.DestroyImmediate(rect.gameObject)
  Host.Frames(1)
  check.raises("NullReferenceException", function() rect.localPosition = { x = 1 } end)
end)

check.case("wrong use raises and says what would be right", function()
  local transform = GameObject.New().transform
  check.raises("(Engine.Transform, Engine.Transform, [boolean])", transform.SetParent, transform, 5)
  check.raises("ArgumentException", transform.GetChild, transform, "0")
  check.raises("ArgumentException", transform.GetChild, transform, 0.5)
  check.raises("ArgumentException", transform.GetChild, transform, 1 << 40)
  check.raises("IndexOutOfRangeException", transform.GetChild, transform, 0.0)
  check.raises('no member "nothing"', function() return transform.nothing end)
  check.raises("cannot be assigned", function() transform.childCount = 1 end)
  check.raises('no static field "isDebgu"', function() Gannet.XConfig.isDebgu = true end)
  check.raises("InvalidCastException", function() transform.position = { x = "1" } end)
end)

check.case("a destroyed object passes as nil and raises when used", function()
  local parent, child = GameObject.New().transform, GameObject.New().transform
  local setParent = parent.SetParent
  Engine.Object.DestroyImmediate(parent.gameObject)
  Host.Frames(1)
  assert(Engine.IsNull(parent) and Engine.IsNull(nil) and not Engine.IsNull(child))
  child:SetParent(parent)
  check.equal(child.parent, nil)
  check.raises("NullReferenceException", function() return parent.name end)
  check.raises("NullReferenceException", setParent, parent, child)
end)

check.case("an error in a nested callback arrives once, with the whole traceback", function()
  local bus = Gannet.XEventManager
  local function innermost() error("deep trouble") end
  bus.AddListener(71, "", function() innermost() end)
  bus.AddListener(70, "", function() bus.PostEvent(71) end)
  local message = check.raises("deep trouble", bus.PostEvent, 70)
  assert(message:find("^LuaException: ") and message:find("innermost"), message)
  check.equal(select(2, message:gsub("stack traceback", "")), 1)

  bus.AddListener(72, "", function() bus.PostEvent(72) end)
  check.raises("overflow", bus.PostEvent, 72)
end)

check.case("a script cannot reach the means to corrupt the state", function()
  check.equal(load(string.dump(function() end)), nil)
  check.equal(getmetatable(GameObject.New()), "Engine.GameObject")
  check.equal({ debug.getupvalue(GameObject.Find, 1) }, {})
  assert(not debug.getregistry and not debug.setmetatable and not package.loadlib)
end)

check.case("beats and coroutines follow the frames", function()
  local log = {}
  local function onUpdate(deltaTime) log[#log + 1] = math.floor(1 / deltaTime + 0.5) end
  local failing = Engine.onUpdate:Add(function() error("in a beat") end)
  Engine.onUpdate:Add(onUpdate)
  Host.Frames(1)
  Engine.onUpdate:Remove(failing)
  Engine.onUpdate:Remove(onUpdate)
  check.logged("in a beat", 1)

  local start = Engine.Time.frameCount
  Engine.StartCoroutine(function()
    Engine.WaitFrames(2)
    log[#log + 1] = Engine.Time.frameCount - start
    Engine.WaitSeconds(0.5)
    log[#log + 1] = Engine.Time.frameCount - start
  end)
  Engine.StopCoroutine(Engine.StartCoroutine(function()
    Engine.WaitFrames(1)
    log[#log + 1] = "stopped"
  end))
  Host.Frames(40)
  check.equal(log, { 60, 2, 32 })
end)

check.case("the native modules are preloaded", function()
  check.equal(require("cjson").decode("[5]"), { 5 })
  check.equal(require("cjson.safe").decode("{"), nil)
  check.equal(require("lpeg").P("ab"):match("abc"), 3)
  check.equal((require("mime.core").b64("a")), "YQ==")
  assert(require("socket.core").gettime() > 0)
  check.raises("no script 'nothing'", require, "nothing")
end)
