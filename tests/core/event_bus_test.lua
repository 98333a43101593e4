local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local bus = Gannet.XEventManager

local log
local function listen(id, tag, name, action)
  return bus.AddListener(id, tag, function(...)
    log[#log + 1] = table.concat({ name, ... }, " ")
    return action and action()
  end)
end

local function post(id, ...)
  log = {}
  bus.PostEvent(id, ...)
  return log
end

check.case("a listener stays until it is done, replaced or removed", function()
  listen(10, "", "once", function() return true end)
  listen(10, "tag", "old")
  listen(11, "tag", "other id")
  listen(10, "tag", "new")
  check.equal(post(10, "a", 1), { "once a 1", "new a 1" })
  check.equal(post(10), { "new" })
  assert(bus.RemoveListener(10, "tag") and not bus.RemoveListener(10, "none"))
  check.equal(post(10), {})
  check.equal(post(11), { "other id" })
end)

check.case("a pass skips what was replaced meanwhile and leaves what was added", function()
  listen(20, "", "first", function() return listen(20, "tag", "new") ~= nil end)
  listen(20, "tag", "old")
  check.equal(post(20), { "first" })
  check.equal(post(20), { "new" })
end)

check.case("event_logic hears every post, and its own twice", function()
  listen(Gannet.XEventType.event_logic, "", "logic")
  check.equal(post(99, "x"), { "logic x" })
  check.equal(post(2), { "logic", "logic" })
  listen(30, "", "clearing", function() bus.Instance:Clear() end)
  listen(30, "", "cleared")
  check.equal(post(30), { "clearing" })
end)
