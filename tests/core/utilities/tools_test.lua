local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local tools = Gannet.XVeskTools
local V = Engine.Vector3.New

local function child(parent, name)
  local object = tools.CreateGameObject(name, false)
  tools.SetTransformParent(object.transform, parent.transform)
  return object
end

check.case("components are found or added along paths", function()
  local root = tools.CreateGameObject("Root", true)
  local deep = child(child(root, "A"), "B")
  deep:SetActive(false)
  local box = tools.TryAddComponent(root.transform, "A/B", Engine.BoxCollider, 1, 2, 3)
  check.equal({ box.gameObject, deep.activeSelf }, { deep, true })
  check.near(deep.transform.localPosition, V(1, 2, 3))
  check.equal(tools.TryAddComponent(deep, Engine.BoxCollider), box)
  check.equal(tools.GetComponent(root, "A/B", "BoxCollider"), box)
  check.equal(tools.GetComponentInChild(root, Engine.BoxCollider), box)
  check.equal(tools.FindComponents(Engine.BoxCollider), { box })
  check.equal(tools.TryAddComponent(root.transform, "X/Y", Engine.Transform, 0, 0, 0).name, "X/Y")

  Gannet.XConfig.isDebug = true
  check.equal(tools.GetComponent(root, "Z", "BoxCollider"), nil)
  check.equal(tools.GetComponent(root.transform, "Z", "BoxCollider"), nil)
  check.logged("在 Root 中无法找到节点:Z", 1)

  tools.SetLayer(root, "UI")
  check.equal(deep.layer, 5)
  local only = tools.AddOnlyComponent(deep, Engine.BoxCollider)
  Host.Frames(1)
  check.equal(tools.GetComponentsInChild(root.transform, Engine.BoxCollider, true), { only })
  tools.DeleteChildObjects(root)
  check.equal(root.transform.childCount, 2)
  Host.Frames(1)
  check.equal(root.transform.childCount, 0)
end)

check.case("a named and placed copy leaves its source as it was", function()
  local source = tools.CreateGameObject("Source", false)
  source.transform.position = V(9, 9, 9)
  local copy = tools.Instantiate(source, "Ship", V(1, 2, 3), Engine.Quaternion.Euler(0, 90, 0))
  check.equal({ copy.name, source.name }, { "Ship(Clone)", "Source" })
  check.near({ copy.transform.position, copy.transform.forward }, { V(1, 2, 3), V(1, 0, 0) })
  check.near({ source.transform.position, source.transform.forward }, { V(9, 9, 9), V(0, 0, 1) })
  check.equal(tools.Instantiate(nil), nil)
  tools.DeleteObjImmediate(copy)
  assert(Engine.IsNull(copy))
end)

check.case("queues change shared materials, and looks only a renderer's own", function()
  local root = tools.CreateGameObject("Model", false)
  local renderer = child(root, "Hidden"):AddComponent(Engine.MeshRenderer)
  renderer.gameObject:SetActive(false)
  local shared = Engine.Material.New(Engine.Shader.Find("Lit"))
  shared:SetFloat("_alpha", 1)
  renderer.sharedMaterial = shared
  tools.SetRenderQueue(root, 2500)
  tools.RenderQueueIncreaseTo(root, 2400)
  check.equal(shared.renderQueue, 2500)

  tools.SetAlpha(root, 0.5)
  tools.SetGray(root, true)
  tools.SetRenderColor(root, 1, 0, 0)
  local own = renderer.sharedMaterial
  check.equal({ own:GetFloat("_alpha"), shared:GetFloat("_alpha"), own:HasProperty("_grayScale") }, { 0.5, 1, false })
  check.equal({ own:GetColor("_BaseColor").g, own:GetColor("_Color").g }, { 0, 1 })
end)

check.case("a line grows and shrinks to the point that is set", function()
  local line = tools.AddComponent(tools.CreateGameObject(false), Engine.LineRenderer)
  tools.SetLineRenderPosition(line.gameObject, 5, V(1, 1, 1))
  check.equal(line.positionCount, 6)
  check.near(line:GetPosition(5), V(1, 1, 1))
  assert(not pcall(tools.SetLineRenderPosition, line.gameObject, -1, V(0, 0, 0)))
  check.equal(line.positionCount, 6)
  tools.SetLineRenderPosition(line.gameObject, V(0, 0, 0), V(2, 0, 0))
  check.equal(line.positionCount, 2)
end)

check.case("the navigation mesh is sampled, made a collider and combined", function()
  local surface = tools.AddComponent(tools.CreateGameObject(false), Engine.NavMeshSurface)
  surface.vertices = { V(0, 0, 0), V(0, 0, 10), V(10, 0, 0) }
  surface.indices = { 0, 1, 2 }
  check.near(tools.SampleNavMeshPosition(V(1, 2, 1), 3, -1), V(1, 0, 1))
  check.near(tools.SampleNavMeshPosition(V(1, 2, 1), 1, -1), V(1, 2, 1))
  local collider = tools.NavMeshToMeshCollider()
  check.equal({ collider.name, collider.sharedMesh.vertexCount }, { "navMesh", 3 })

  -- No begin comes before it.
  tools.AddCombineMesh(collider.sharedMesh, collider.transform)
  collider.transform.position = V(100, 0, 0)
  tools.AddCombineMesh(collider.sharedMesh, collider.transform)
  local combined = Engine.Mesh.New()
  combined:CombineMeshes(tools.EndCombineMesh())
  check.near(combined.bounds.size, V(110, 0, 10))
  check.equal(tools.EndCombineMesh(), {})
end)

check.case("types, numbers and texts", function()
  check.equal(tools.FindType("Engine.Collider"), Engine.Collider)
  check.equal(tools.GetAllSubTypes(Engine.Collider), { Engine.BoxCollider, Engine.SphereCollider, Engine.MeshCollider })
  check.equal(tools.Random(3, 4), 3)
  check.equal(math.type(tools.Random(3.0, 4.0)), "float")
  check.equal({ tools.IsVector3Zero(V(0.000009, 0, 0)), tools.IsVector3Zero(V(0.00001, 0, 0)) }, { true, false })
  for text, width in pairs({ [""] = 0, ["\u{FE}"] = 1, ["\u{FF}"] = 2, ["a中文"] = 5, ["😀"] = 4 }) do
    check.equal(tools.CalcUnicodeByteCount(text), width, text)
  end
  -- Within the widest time zone of the clock, whose zero is 62135596800 seconds into the calendar.
  check.near(tonumber(tools.GetSystemTimeString()) / 1e7 - 62135596800, os.time(), 15 * 3600)

  local weak = setmetatable({ {} }, { __mode = "v" })
  tools.Gc()
  check.equal(weak[1], nil)
end)

check.case("curves follow their points, and lists leave out the start", function()
  local zero = V(0, 0, 0)
  local curve = Gannet.XBezier.New(zero, V(0, 4, 0), zero, V(3, 0, 0))
  check.near(curve:GetPointAtTime(0.5), V(1.5, 1.5, 0))
  curve.p3 = V(6, 0, 0)
  check.near(curve:GetPointAtTime(0.5), V(3, 1.5, 0))
  check.near(Gannet.XBezier.GetPointAtTime(0.5, zero, V(0, 4, 0), zero, V(6, 0, 0)), V(3, 1.5, 0))
  check.near(Gannet.XBezier.GetLineBeizerList(zero, V(10, 0, 0), 2), { V(5, 0, 0), V(10, 0, 0) })
  check.near(Gannet.XBezier.GetCubicBeizerList(zero, V(1, 2, 0), V(2, 0, 0), 2), { V(1, 1, 0), V(2, 0, 0) })
  check.near(Gannet.XBezier.GetThreePowerBeizerList(zero, V(0, 4, 0), V(6, 0, 0), V(6, 0, 0), 2), { V(3, 1.5, 0) })
  check.equal(Gannet.XBezier.GetLineBeizerList(zero, zero, 0), {})
end)

check.case("a frozen object stops its particles and animators when its time is up", function()
  local root = tools.CreateGameObject("Frozen", false)
  local particles = child(root, "Sparks"):AddComponent(Engine.ParticleSystem)
  local animator = child(root, "Rig"):AddComponent(Engine.Animator)
  animator.gameObject:SetActive(false)
  particles:Play()
  root:AddComponent(Gannet.XFrozen).stopTime = 0.5
  Host.Frames(25)
  check.equal({ particles.isPaused, animator.speed }, { false, 1 })
  Host.Frames(10)
  check.equal({ particles.isPaused, animator.speed }, { true, 0 })
end)
