-- Small helps for scripts that put objects on the scene.
local stage = {}

function stage.vec(x, y, z) return { x = x, y = y or 0, z = z or 0 } end

-- A live copy of a template among the built-in resources.
function stage.spawn(name, parent)
  return Engine.Object.Instantiate(assert(Engine.Resources.Load(name), name), parent)
end

function stage.child(object, path, class)
  local found = assert(object.transform:Find(path), path)
  return class and found:GetComponent(class) or found
end

-- A camera at z = -10 that shows 100 pixels to a unit on black, with the origin at (360, 640).
function stage.camera()
  local camera = Engine.GameObject.New("Camera"):AddComponent(Engine.Camera)
  camera.transform.position = stage.vec(0, 0, -10)
  camera.orthographic, camera.orthographicSize = true, 6.4
  camera.backgroundColor = { r = 0, g = 0, b = 0, a = 1 }
  return camera
end

function stage.remove(...)
  for _, part in ipairs({ ... }) do Engine.Object.DestroyImmediate(part.gameObject) end
end

return stage
