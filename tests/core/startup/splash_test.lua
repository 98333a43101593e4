local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")

local function at(seconds)
  Host.Until(function() return Engine.Time.time >= seconds end, 60)
end

check.case("the game starts under the last logo, which leaves even when the start fails", function()
  local splash = Engine.GameObject.Find("Splash")
  local image, group = splash:GetComponent(Engine.Image), splash:GetComponent(Engine.CanvasGroup)
  local sound = splash:GetComponent(Engine.AudioSource)
  at(0.125)
  check.near({ image.sprite.name, image.color.a, sound.isPlaying }, { "red", 0.25, false }, 0.1)
  at(0.35)
  check.near({ image.color.a, sound.isPlaying }, { 1, true })
  at(1.4)
  check.equal({ image.sprite.name, starts }, { "blue", nil })
  at(1.7)
  check.equal(starts, 1)
  check.logged("the game failed to start")
  at(2.85)
  check.near({ image.color.a, group.alpha }, { 1, 0.25 }, 0.15)
  at(3.3)
  check.equal({ Engine.IsNull(splash), starts }, { true, 1 })
end)

check.case("a splash without logos finishes at once", function()
  local finishes = 0
  local splash = Engine.GameObject.New("Empty"):AddComponent(Gannet.SplashScreen)
  splash.onSplashFinish = function() finishes = finishes + 1 end
  Host.Frames(2)
  check.equal({ finishes, Engine.IsNull(splash) }, { 1, true })
end)

check.case("the loading screen rounds its percentage up", function()
  local screen = Engine.GameObject.New("Loading"):AddComponent(Gannet.GameLoading)
  Gannet.XApp.gameLoading = screen
  Gannet.XApp.SetInitProgress(0.5)
  screen.progress = Engine.GameObject.New("Bar"):AddComponent(Engine.Image)
  screen.percent = Engine.GameObject.New("Percent"):AddComponent(Engine.Text)
  for share, text in pairs({ [0] = "0%", [0.123] = "13%", [1] = "100%" }) do
    Gannet.XApp.SetInitProgress(share)
    check.near({ screen.progress.fillAmount, screen.percent.text }, { share, text })
  end
end)
