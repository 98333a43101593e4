local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local stage = dofile(os.getenv("GANNET_TESTS") .. "/support/stage.lua")

-- One second of 50 x 24 pixels at ten pictures a second: blue below, and above red, then green.
local FILE = os.getenv("GANNET_TESTS") .. "/platform/media/content/resources/colours.mp4"
local RED, GREEN, BLUE, BLACK = "#ff0000", "#00ff00", "#0000ff", "#000000"

local function shows(x, y, color) check.pixel(x, y, color, 12) end
local function newPlayer()
  local player = Engine.GameObject.New("Video"):AddComponent(Engine.VideoPlayer)
  player.clip = Engine.Resources.Load("colours")
  return player
end

check.case("a sound follows the unscaled clock, and ends unless it loops", function()
  local source = Engine.GameObject.New("Sound"):AddComponent(Engine.AudioSource)
  source.clip = Engine.Resources.Load("tone")
  check.near(source.clip.length, 0.5, 0.02)
  Engine.Time.timeScale = 0
  source:Play()
  Host.Frames(15)
  Engine.Time.timeScale = 1
  check.near(source.time, 0.25, 1e-3)
  Host.Frames(20)
  check.equal(source.isPlaying, false)
  source.loop = true
  source:Play()
  Host.Frames(70)
  check.equal(source.isPlaying, true)
  source.enabled = false
  check.equal(source.isPlaying, false)
end)

check.case("a video prepares in a later frame, seeks, ends and loops", function()
  local player, notices = newPlayer(), 0
  player.prepareCompleted = function() notices = notices + 1 end
  player:Play()
  check.equal({ player.isPrepared, player.length, player.frame }, { false, 1, -1 })
  Host.Until(function() return player.isPlaying end, 20)
  Host.Frames(36)
  check.equal({ notices, player.frame }, { 1, 6 })
  check.near(player.texture:GetPixel(25, 22).g, 1, 0.05)
  player.time = 0.1
  Host.Frames(1)
  check.near(player.texture:GetPixel(25, 22).r, 1, 0.05)
  Host.Frames(60)
  check.equal({ player.isPlaying, player.time }, { false, 1 })
  player.isLooping = true
  player:Play()
  Host.Frames(75)
  check.near(player.time, 0.25, 1e-3)
  player:Stop()
  check.equal({ player.isPrepared, player.texture }, { false })
end)

check.case("a video lies behind what its camera sees, or on a renderer", function()
  local player, quad = newPlayer(), Engine.GameObject.New("Quad")
  quad:AddComponent(Engine.MeshFilter).sharedMesh = Engine.Mesh.GetPrimitive("Quad")
  local renderer = quad:AddComponent(Engine.MeshRenderer)
  renderer.sharedMaterial = Engine.Material.New(Engine.Shader.Find("Sprites/Default"))
  player.renderMode, player.targetCamera = Engine.VideoRenderMode.CameraFarPlane, stage.camera()
  player:Prepare()
  Host.Frames(3)
  shows(100, 780, RED)
  shows(100, 500, BLUE)
  shows(100, 1200, BLACK)
  shows(360, 640, "#ffffff")
  player.aspectRatio, player.targetCameraAlpha = Engine.VideoAspectRatio.FitOutside, 0.5
  Host.Frames(1)
  shows(100, 1200, "#800000")

  player.renderMode, player.targetMaterialRenderer = Engine.VideoRenderMode.MaterialOverride, renderer
  player.frame = 7
  Host.Frames(1)
  shows(360, 680, GREEN)
  shows(100, 1200, BLACK)
  player:Stop()
  Host.Frames(1)
  shows(360, 680, "#ffffff")
end)

check.case("missing and damaged files are reported and never prepared", function()
  local cut = Engine.Application.persistentDataPath .. "/cut.mp4"
  assert(io.open(cut, "wb")):write(assert(io.open(FILE, "rb")):read(200)):close()
  for _, url in ipairs({ cut, "file:///no/such.mp4", "/" }) do
    local player = newPlayer()
    player.source, player.url = Engine.VideoSource.Url, url
    player:Play()
    Host.Frames(3)
    check.logged("cannot play the video")
    check.equal(player.isPrepared, false)
  end
end)
