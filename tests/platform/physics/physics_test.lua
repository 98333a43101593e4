local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local stage = dofile(os.getenv("GANNET_TESTS") .. "/platform/render/stage.lua")
local at = stage.at

local function down(x, z, ...)
  return Engine.Physics.Raycast(Engine.Ray.New(at(x, 10, z), at(0, -1, 0)), ...)
end

check.case("a ray gives the nearest hit within its mask and distance", function()
  stage.reset()
  local box = stage.add(Engine.BoxCollider, at(0, 0), { size = at(4, 2, 4) })
  local ball = stage.add(Engine.SphereCollider, at(0, 5))
  ball.transform.localScale = at(1, 1, 4)
  ball.gameObject.layer = 8
  local hit = down(0, 0)
  check.equal(hit.collider, ball)
  check.near(hit.distance, 3)
  check.near(down(0, 0, 100, 1).point, at(0, 1))
  check.near(down(0, 0, 100, 1).normal, at(0, 1))
  check.equal(down(0, 0, 8.9, 1), nil)
  check.equal(#Engine.Physics.RaycastAll(Engine.Ray.New(at(0, 10), at(0, -1))), 2)
  check.equal(Engine.Physics.Raycast(Engine.Ray.New(at(0, 0), at(1, 0))), nil)

  check.equal(down(2.5, 0), nil)
  box.transform.eulerAngles = at(0, 45, 0)
  check.equal(down(2.5, 0).collider, box)
  box.enabled = false
  check.equal(down(2.5, 0), nil)
end)

check.case("a mesh collider takes its filter's mesh and is hit from the front only", function()
  stage.reset()
  local filter = stage.add(Engine.MeshFilter, at(0, 1), { sharedMesh = Engine.Mesh.GetPrimitive("Plane") })
  filter.transform.localScale = at(2, 3, 2)
  filter.gameObject:AddComponent(Engine.MeshCollider)
  for _, place in ipairs { { 0, 0 }, { 9, -9 }, { -9, 9 }, { 3, 3 } } do
    check.near(down(place[1], place[2]).point, at(place[1], 1, place[2]))
  end
  check.near(down(0, 0).normal, at(0, 1))
  check.equal(down(10.001, 0), nil)
  check.equal(Engine.Physics.Raycast(Engine.Ray.New(at(0, -5), at(0, 1))), nil)
end)

check.case("the navigation mesh gives the nearest point on the allowed areas", function()
  stage.reset()
  stage.add(Engine.NavMeshSurface, at(0, 1), {
    vertices = { at(0, 0, 0), at(0, 0, 4), at(4, 0, 0), at(4, 0, 4) },
    indices = { 0, 1, 2, 1, 3, 2, 0, 1, 99 },
    areas = { 0, 3 },
  })
  check.near(Engine.NavMesh.SamplePosition(at(3, 2, 3), 5), at(3, 1, 3))
  check.near(Engine.NavMesh.SamplePosition(at(3, 2, 3), 5, 1), at(2, 1, 2))
  check.equal(Engine.NavMesh.SamplePosition(at(3, 2, 3), 0.9), nil)
end)
