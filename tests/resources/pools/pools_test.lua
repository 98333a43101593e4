local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local pools, bundles = Gannet.XResManager, Gannet.XAssetBundleManager
local root = pools.Instance.rootNode

pools.NODELIFE, pools.POOLLIFE = 0.1, 0.5

local function isHeld(file)
  bundles.UnloadUnusedBundles()
  return bundles.GetAssetBundle(bundles.NameToIndex(file)) ~= nil
end

local function case(name, body)
  check.case(name, function()
    body()
    for _, key in ipairs({ "Crate", "Barrel", "Fire" }) do pools.ReleaseInfo(key) end
    Host.Frames(1)
    assert(not isHeld("props.ab"), "a bundle reference was lost")
  end)
end

local function part(instance, path, class)
  return instance.transform:Find(path):GetComponent(class)
end

case("an instance that is given back is parked and reused, once", function()
  local first = pools.Get("Crate")
  first:Release()
  first:Release()
  assert(first.transform.parent == root and not first.gameObject.activeSelf and not first.IsUsed)
  local deck = Engine.GameObject.New("Deck").transform
  check.equal(pools.Get("Crate", deck), first)
  assert(first.transform.parent == deck and first.gameObject.activeSelf and not first.isNew)
  assert(pools.Get("Crate") ~= first)
end)

case("free instances age only beside a used one, and an idle pool expires whole", function()
  local used, spare = pools.Get("Crate"), pools.Get("Crate")
  spare:Release()
  Host.Frames(60)
  assert(Engine.IsNull(spare) and pools.HasRes("Crate"))
  used:Release()
  Host.Frames(25)
  assert(not Engine.IsNull(used))
  Host.Frames(10)
  assert(Engine.IsNull(used) and not pools.HasRes("Crate"))
end)

case("an instance destroyed in use does not keep its pool", function()
  Engine.Object.Destroy(pools.Get("Crate").gameObject)
  Host.Frames(40)
  check.equal(pools.HasRes("Crate"), false)
end)

case("one pool expires in a frame", function()
  pools.Add("Crate", 3, 0)
  pools.Add("Barrel", 0, 0)
  check.equal(root.childCount, 3)
  Host.Frames(1)
  check.equal({ pools.HasRes("Crate"), pools.HasRes("Barrel") }, { false, true })
end)

case("a lost template is loaded again", function()
  pools.Get("Crate")
  local template, handle = pools.LoadAsset("Crate")
  bundles.Unload(handle)
  Engine.Object.Destroy(template)
  Host.Frames(1)
  assert(pools.Get("Crate"))
  check.logged("Crate丢失!!重新创建poolInfo", 1)
end)

case("racing requests share a pool, and a cancelled or failing one harms none", function()
  local heard = {}
  local function hear(node, key) heard[#heard + 1] = node.name .. " " .. key end
  pools.GetAsync("Crate", function() error("mutiny") end)
  pools.GetAsync("Crate", hear):Clear()
  local request = pools.GetAsync("Crate", hear)
  pools.AddAsync("Barrel", function() heard[#heard + 1] = root.childCount end, 2)
  assert(not request:IsDone())
  Host.Frames(1)
  check.equal(heard, { "Crate(Clone) Crate", 2 })
  assert(request:IsDone())
  check.logged("fileName:key:Crate", 1)
  check.logged("mutiny", 1)
end)

case("an unknown key is answered with nothing", function()
  local answer
  pools.GetAsync("Kraken", function(...) answer = { ... } end)
  Host.Frames(1)
  check.equal(answer, { nil, "Kraken", true, "" })
  check.logged("Kraken")
end)

case("a pool whose file is missing waits until the file has come", function()
  check.equal(pools.Get("Anchor"), nil)
  check.logged("获取资源Anchor失败, 资源文件尚未下载完成", 1)
  local heard = {}
  pools.SetDownFileLuaCall(function(names, count) heard.wanted = { names[1], count } end)
  pools.SetFileReadyLuaCall(function(file) heard.ready = file end)
  pools.AddAsync("Anchor", function() heard.added = pools.HasRes("Anchor") end)
  pools.LoadAssetAsync("Anchor", function(...) heard.loaded = { ... } end)
  Host.Frames(3)
  check.equal(heard, { wanted = { "later.ab", 1 }, loaded = { nil, -1 } })
  check.logged("later.ab")

  Gannet.XFile.Copy("remote/later.ab", Gannet.XFileManager.GetFileOutPackage("later.ab"))
  Gannet.XFileManager.Add("later.ab")
  Host.Frames(1)
  check.equal({ heard.ready, heard.added }, { "later.ab", true })
end)

case("the collection runs only past a threshold, and starts the count anew", function()
  local runs = {}
  pools.SetGCCall(function(count) runs[#runs + 1] = count end)
  pools.GC()
  check.equal(runs, {})
  pools.GARBAGECOUNT = pools.POOLGARBAGECOUNT
  pools.GC()
  pools.GC()
  pools.Add("Crate")
  pools.ReleaseInfo("Crate")
  pools.GC()
  check.equal(runs, { 1, 2 })
  check.equal(bundles.GetAssetBundle(bundles.NameToIndex("props.ab")), nil)
end)

case("quality scales particles from their full count", function()
  local system = pools.Get("Fire"):GetComponent(Engine.ParticleSystem)
  Host.Frames(1)
  for _, step in ipairs({ { 0, 2 }, { 1, 2 }, { 3, 7 }, { 2, 2 }, { 999, 7 } }) do
    pools.QualityLevel = step[1]
    check.equal(system.maxParticles, step[2], "level " .. step[1])
  end
end)

case("a take restores the sorting and restarts the trails; nested instances stay out", function()
  local fire = pools.Get("Fire")
  local log, smoke = part(fire, "Log", Engine.MeshRenderer), part(fire, "Smoke", Engine.TrailRenderer)
  fire:SetSortingOrder("Default", 40)
  check.equal({ log.sortingOrder, part(fire, "Nested", Engine.MeshRenderer).sortingOrder }, { 40, 0 })
  Host.Frames(10)
  smoke.emitting = false
  fire:Release()
  pools.Get("Fire")
  Host.Frames(3)
  check.equal({ log.sortingOrder, smoke.emitting }, { 3, false })
  Host.Frames(6)
  assert(smoke.emitting)
end)

case("properties go to the slots that have them, beside earlier ones", function()
  local fire = pools.Get("Fire")
  fire:SetBlack(0.5)
  fire:SetPropertyFloat("_Heat", 9)
  local log, block = part(fire, "Log", Engine.MeshRenderer), Engine.MaterialPropertyBlock.New()
  for slot, heat in ipairs({ 9, 0 }) do
    log:GetPropertyBlock(block, slot - 1)
    check.equal({ block:GetFloat("_EnvironmentPower"), block:GetFloat("_Heat") }, { 0.5, heat })
  end
  check.equal(log.sharedMaterial:GetFloat("_Heat"), 1)
end)
