-- Shared by the drawing tests: a camera for which world units are screen pixels, and things to put
-- in front of it.
local stage = {}
local root

stage.RED = { r = 1, g = 0, b = 0, a = 1 }
stage.GREEN = { r = 0, g = 1, b = 0, a = 1 }
stage.BLUE = { r = 0, g = 0, b = 1, a = 1 }
stage.WHITE = { r = 1, g = 1, b = 1, a = 1 }
stage.BLACK = { r = 0, g = 0, b = 0, a = 1 }

function stage.at(x, y, z)
  return { x = x, y = y, z = z or 0 }
end

function stage.add(class, position, fields, parent)
  local object = Engine.GameObject.New("Thing")
  object.transform:SetParent((parent or root).transform)
  object.transform.position = position or stage.at(0, 0)
  local component = object:AddComponent(class)
  for name, value in pairs(fields or {}) do
    component[name] = value
  end
  return component
end

function stage.camera(fields)
  local camera = stage.add(Engine.Camera, stage.at(360, 640, -100), fields)
  camera.orthographic = true
  camera.orthographicSize = 640
  return camera
end

-- Takes away what the last case made, and gives the new camera.
function stage.reset()
  Engine.Object.DestroyImmediate(root)
  root = Engine.GameObject.New("Stage")
  return stage.camera { backgroundColor = stage.BLACK }
end

-- From a template, or from a resource by name.
function stage.spawn(template)
  if type(template) == "string" then
    template = Engine.Resources.Load(template, Engine.GameObject)
  end
  return Engine.Object.Instantiate(template, root.transform)
end

function stage.material(shader, color)
  local material = Engine.Material.New(Engine.Shader.Find(shader))
  material.color = color or stage.WHITE
  return material
end

-- A mesh renderer 100 pixels across.
function stage.mesh(name, position, material)
  local filter = stage.add(Engine.MeshFilter, position, { sharedMesh = Engine.Mesh.GetPrimitive(name) })
  filter.transform.localScale = stage.at(100, 100, 100)
  local renderer = filter.gameObject:AddComponent(Engine.MeshRenderer)
  renderer.sharedMaterial = material
  return renderer
end

function stage.quad(position, color)
  return stage.mesh("Quad", position, stage.material("Unlit/Texture", color))
end

-- A white sprite 100 pixels across.
stage.square = Engine.Sprite.Create(Engine.Texture2D.whiteTexture,
  { x = 0, y = 0, width = 1, height = 1 }, { x = 0.5, y = 0.5 }, 0.01)

function stage.sprite(position, color, order, parent)
  local fields = { sprite = stage.square, color = color, sortingOrder = order or 0 }
  return stage.add(Engine.SpriteRenderer, position, fields, parent)
end

return stage
