-- A duel under head bars, above a blurred backdrop with a model view. A tutorial step points at the
-- gun; the boarding button stays grey until the pirate is weak.
local windows = require("windows")
local bundles, UI = Gannet.XAssetBundleManager, Gannet.FastUI

local BOARD, SHADE = 0, 1 -- images
local BACKDROP, MODEL = 0, 1 -- raw images
local MONSTER, TEAMER = 0, 1
local FULL_HP, WEAK_HP = 1000, 400
local ACCENT = Engine.Color.Parse("#f2b134")

local screen = {}

function screen:addBar(unit, headType)
  local template, handle = bundles.LoadAsset("HeadBar")
  local bar = UI.XUIHeadbar.CreateHeadbar(self.UI_ID, template, unit, 1.55)
  bundles.Unload(handle)
  UI.XUIHeadbar.SetHeadType(self.UI_ID, bar, headType)
  UI.XUIHeadbar.SetName(self.UI_ID, bar, unit.name)
  return bar
end

function screen:setHp(hp)
  self.hp = math.max(hp, 0)
  UI.XUIHeadbar.SetHp(self.UI_ID, self.pirateBar, self.hp / FULL_HP)
  UI.XUIImage.SetGrayInChildren(self.UI_ID, BOARD, self.hp > WEAK_HP, true)
end

function screen:showModel()
  self.studios = bundles.Instantiate("Studios")
  UIModel.UseLight(true)
  self.node = UIModel.Create("Sloop", 340, 340)
  UI.XUIRawImage.SetTexture(self.UI_ID, MODEL, self.node.texture, false)
end

function screen:teach()
  local step = self.Behaviour:GetObject("Fire"):AddComponent(UITutorialFocus)
  step:AddExternalObject(self.Behaviour:GetObject("Hint"), 0, 90, 0)
  UI.XUIImage.SetActive(self.UI_ID, SHADE, true)
  function Game.listeners.event_tutorial_finish()
    UI.XUIImage.SetActive(self.UI_ID, SHADE, false)
  end
end

function screen:awake()
  self.deck = bundles.Instantiate("Deck")
  -- The deck is framed for a 9:16 screen; a narrower one must see more of its height.
  local eye = self.deck:GetComponentInChildren(Engine.Camera)
  eye.fieldOfView = eye.fieldOfView * math.max(1, 9 / 16 / eye.aspect)
  self.deck:GetComponentInChildren(XUIBlurLayer).rImg = UI.XUIRawImage.Get(self.UI_ID, BACKDROP)
  local pirate = self.deck.transform:Find("Pirate")
  self:addBar(self.deck.transform:Find("Sailor"), TEAMER)
  self.pirateBar = self:addBar(pirate, MONSTER)
  self.damage = UI.XUIAnimationText.Add(self.UI_ID, 0, true, pirate, 1.9)
  self:setHp(FULL_HP)
  self:showModel()
  self:teach()
end

function screen:update()
  self.node:SetLocalRotation(0, 140 + Engine.Time.time * 30, 0)
end

function screen:OnButton_Fire()
  local damage = math.random(120, 180)
  UI.XUIAnimationText.Create(self.UI_ID, self.damage, "-" .. damage, ACCENT, 1, "spark")
  self:setHp(self.hp - damage)
end

function screen:OnButton_Board()
  if self.hp <= WEAK_HP then
    UI.XUIAnimationText.Create(self.UI_ID, self.damage, "Again!", Engine.Color.white, 0.8, "")
    self:setHp(FULL_HP)
  end
end

function screen.open()
  windows.open("Effects", screen)
end

function screen.close()
  UI.XUIAnimationText.RemoveAnimationText(screen.UI_ID, screen.damage)
  windows.close("Effects")
  screen.node:Release()
  Engine.Object.Destroy(screen.studios)
  Engine.Object.Destroy(screen.deck)
end

return screen
