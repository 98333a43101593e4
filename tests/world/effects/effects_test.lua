local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local stage = dofile(os.getenv("GANNET_TESTS") .. "/support/stage.lua")
local vec = stage.vec

local function near(actual, expected) check.near(actual, expected, 0.04) end
local function link()
  local object = Engine.GameObject.New("Link")
  return object:AddComponent(XLinkLineRender), object:AddComponent(Engine.LineRenderer)
end

check.case("lightning grows, holds, retracts, goes, and starts again when enabled", function()
  stage.camera()
  local line = stage.spawn("Bolt"):GetComponent(Engine.LineRenderer)
  local function state()
    return { line:GetPosition(0).x, line:GetPosition(1).x, line.sharedMaterial:GetFloat("_XScale") }
  end
  Host.Frames(15)
  near(state(), { 0, 1, 1 })
  check.pixel(410, 640, "#00ffff")
  check.pixel(510, 640, "#000000")
  Host.Frames(45)
  near(state(), { 1, 2, 1 })
  Host.Frames(20)
  check.equal({ line.positionCount, line.sharedMaterial:GetFloat("_Speed") }, { 0, 3 })
  line.gameObject:SetActive(false)
  line.gameObject:SetActive(true)
  Host.Frames(15)
  near(state(), { 0, 1, 1 })
end)

check.case("ribbons spin about their axis, emit particles and free their mesh", function()
  local object = stage.spawn("Ribbons")
  Host.Frames(60)
  local mesh = object:GetComponent(Engine.MeshFilter).sharedMesh
  near(mesh.vertices[1], vec(0, 0, 2))
  near(mesh.vertices[9], vec(2, 2, 0))
  check.equal({ #mesh.triangles, object:GetComponent(Engine.ParticleSystem).shapeMesh == mesh }, { 24, true })
  stage.remove(object)
  check.equal(Engine.IsNull(mesh), true)
end)

check.case("a delay starts anew at every enabling", function()
  local object = stage.spawn("Late")
  local spark = stage.child(object, "Spark").gameObject
  Host.Frames(20)
  object:SetActive(false)
  object:SetActive(true)
  Host.Frames(20)
  check.equal(spark.activeSelf, false)
  Host.Frames(15)
  check.equal(spark.activeSelf, true)
  object:SetActive(false)
  check.equal(spark.activeSelf, false)
end)

check.case("a link grows towards a moving object", function()
  local line, renderer = link()
  local target = Engine.GameObject.New("Target").transform
  near(line:GetTrailDir(), vec(0, 1))
  line.lineTime = 2
  line:SetParams(line.transform, target)
  Host.Frames(1)
  near(line:GetTrailDir(), vec(0))
  target.position = vec(0, 0, 8)
  Host.Frames(59)
  near(renderer:GetPosition(1), vec(0, 0, 4))
  near(line:GetTrailDir(), vec(0, 0, 1))
end)

check.case("a link hides beyond its reach and stays as it is exactly there", function()
  local line, renderer = link()
  Host.Frames(1)
  for _, row in ipairs({ { 50, true }, { 50.01, false }, { 50, false }, { 49, true }, { 60, false } }) do
    line:SetParams(vec(0), vec(row[1]))
    check.equal(renderer.enabled, row[2])
  end
  line:SetMaxDis(100)
  check.equal({ renderer.enabled, renderer:GetPosition(1).x }, { true, 60 })
end)

check.case("an arc has its ten points at once", function()
  local line, renderer = link()
  line:SetMaxDis(1)
  line:SetParams(vec(2), vec(12), true, 0.5, 4)
  check.equal({ renderer.positionCount, renderer.enabled }, { 10, true })
  near(renderer:GetPosition(4), vec(7, 2))
  near(renderer:GetPosition(9), vec(12))
end)
