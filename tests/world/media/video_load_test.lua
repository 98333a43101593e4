local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local stage = dofile(os.getenv("GANNET_TESTS") .. "/support/stage.lua")

-- Every video here lasts one second; its upper half is red, then green.
local FILE = os.getenv("GANNET_TESTS") .. "/world/media/content/resources/builtin.mp4"

local function download(name) Gannet.XFile.Copy(FILE, XVideoLoad.MakeURL(name)) end
local function open(fields)
  local object = Engine.GameObject.New("Video")
  object:SetActive(false)
  local player, video = object:AddComponent(Engine.VideoPlayer), object:AddComponent(XVideoLoad)
  player.playOnAwake = false
  for name, value in pairs(fields) do video[name] = value end
  object:SetActive(true)
  return video, player
end

check.case("a video comes from the file, its short form, the bundle or the resources, in that order", function()
  local function source(url)
    local video, player = open({ videaUrl = url })
    local found = player.source == Engine.VideoSource.Url and player.url or player.clip and player.clip.name
    stage.remove(video)
    return found
  end
  check.equal({ source("builtin"), source("old/intro.avi"), source("none") }, { "builtin", "intro" })
  check.logged("video/builtin")
  check.logged("video/none")
  download("intro_short")
  check.equal(source("intro"), XVideoLoad.MakeURL("intro_short"))
  download("intro")
  check.equal(source("../../intro.mp4"), XVideoLoad.MakeURL("intro"))
end)

check.case("a downloaded video plays when it is ready, and a fade-out ends its camera", function()
  download("film")
  local video, player = open({ videaUrl = "film" })
  local camera, calls = stage.camera(), 0
  video:SetVideoRenderModeToCamera(camera, 5)
  video:SetVideoPrepareCall(function() calls = calls + 1 end)
  check.equal(calls, 0)
  Host.Until(function() return video.isPrepared end, 20)
  video:SetVideoPrepareCall(function() calls = calls + 10 end)
  check.equal({ calls, player.isPlaying }, { 11, true })
  check.pixel(360, 1200, "#ff0000", 12)

  video:FadeOut(0)
  Host.Frames(2)
  check.equal({ player.targetCameraAlpha, camera.gameObject.activeSelf }, { 1, true })
  video:FadeOut(Engine.Time.deltaTime * 2)
  Host.Frames(1)
  check.pixel(360, 1200, "#800000", 12)
  Host.Frames(1)
  check.equal({ player.targetCameraAlpha, camera.gameObject.activeSelf }, { 0, false })

  video:SetVideoRenderModeToOverrideMat(camera.transform)
  check.logged("No render find .Camera")
  stage.remove(video, camera)
end)

check.case("a loop cross-fades its end into its beginning, pass after pass", function()
  download("sea")
  local video, first = open({ videaUrl = "sea", FadeLoop = true, FadeTime = 0.3 })
  video:SetVideoRenderModeToCamera(stage.camera(), 5)
  local function players() return video:GetComponents(Engine.VideoPlayer) end
  Host.Frames(20)
  check.equal(#players(), 1)
  for pass = 1, 3 do
    local fading = function() return players()[pass == 3 and 1 or 2] end
    Host.Until(function() return fading() and math.abs(fading().targetCameraAlpha - 0.5) < 0.02 end, 20)
    check.pixel(360, 1200, "#808000", 12)
    Host.Frames(15)
    check.equal({ #players(), first.targetCameraAlpha }, { 2, pass == 2 and 1 or 0 })
  end
end)

check.case("an image file arrives and fades in, and a missing one is logged", function()
  local image = stage.spawn("Poster"):GetComponent(Engine.RawImage)
  Host.Until(function() return image.texture end, 20)
  check.equal({ image.texture.width, image.color.a < 0.5 }, { 16, true })
  Host.Frames(61)
  check.equal(image.color.a, 1)
  stage.spawn("TornPoster")
  Host.Until(function() return pcall(check.logged, "[error]") end, 20)
end)

check.case("a damaged image file is logged by name, and the game goes on", function()
  local image = stage.spawn("DamagedPoster"):GetComponent(Engine.RawImage)
  Host.Until(function() return pcall(check.logged, "damaged.png: the image is damaged") end, 20)
  Host.Frames(2)
  check.equal(image.texture, nil)
end)
