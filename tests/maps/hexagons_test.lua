local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local bundles = Gannet.XAssetBundleManager

local eye = Engine.GameObject.New():AddComponent(Engine.Camera)
eye.orthographic, eye.backgroundColor = true, Engine.Color.black
eye.transform.position = { x = 0, y = 10, z = 0 }
eye.transform.eulerAngles = { x = 90, y = 0, z = 0 }

local function colourAt(x, z, colour)
  local point = eye:WorldToScreenPoint({ x = x, y = 0, z = z })
  check.pixel(point.x, point.y, colour)
end

check.case("a hexagon shows its material, and holds the bundle only while it lives", function()
  local hexagon = HexMesh.CreateHexMesh(1, 0, 1, 1, "", "Shoal")
  Engine.Object.DestroyImmediate(HexMesh.CreateHexMesh(0, 0, 0, 1, "Brief", "Shoal").gameObject)
  check.equal(hexagon.gameObject.name, "HexMesh")
  Host.Frames(2)
  colourAt(1, 1.9, "#00ff00")
  colourAt(1.9, 1, "#000000")
  hexagon:SetMeshRenderState(false)
  Host.Frames(1)
  colourAt(1, 1, "#000000")

  Engine.Object.DestroyImmediate(hexagon.gameObject)
  bundles.UnloadUnusedBundles()
  check.equal(bundles.CheckResCanLoad("Shoal"), false)
end)

check.case("a grid colours the cell of an index, and goes with Clear", function()
  local grid = XHexMesh.InitXHexMesh(2, 3, 1, -2, -1, 0)
  check.equal(grid.transform:GetChild(4).name, "4|(1,1)")
  local shoal = bundles.LoadAsset("Shoal")
  grid:SetHexMat(4, shoal)
  grid:SetHexMat(99, shoal)
  Host.Frames(1)
  colourAt(0.6, 0.5, "#00ff00")
  grid:Clear()
  Host.Frames(2)
  colourAt(0.6, 0.5, "#000000")
end)
