-- A banner, a scrolling line, a pager, a carousel and a scratch card.
local windows = require("windows")
local FastUI = Gannet.FastUI
local Banner, Carousel = FastUI.XUILayoutLoopMoveGroup, FastUI.XUIReelScrollRect

local OFFERS = { "Spring voyage", "双倍渔获", "New figureheads" }
local SHIPS = { "Raft", "Skiff", "Junk", "Sloop", "Brig", "Clipper", "Frigate", "Galleon" }

-- The template's labels: the status line, then those of the banner's pages and of the ships' cells.
local STATUS, BEFORE_PAGES, BEFORE_SHIPS = 0, 0, #OFFERS

local gallery = {}

function gallery:setLabel(id, text)
  FastUI.XUIText.SetText(self.UI_ID, id, text)
end

function gallery:fillBanner()
  Banner.SetLoopMoveBarinRefreshFunc(self.UI_ID, 0, function(indices)
    for page, index in ipairs(indices) do
      self:setLabel(BEFORE_PAGES + page, OFFERS[index])
    end
  end)
  Banner.SetLoopMoveBarinAutoInterval(self.UI_ID, 0, 4)
  Banner.SetLoopMoveBarDataCount(self.UI_ID, 0, #OFFERS)
end

function gallery:coverCard()
  local card = self.Behaviour.transform:Find("Card/Prize"):GetComponent(EliminateImage)
  card:ClearData()
  card:SetPicSize(320, 160)
  card:ResetState()
  card:SetAllRectCheckRate(0.6, function()
    card:EliminateImageHide()
    self:setLabel(STATUS, "You have won eight coins")
  end)
end

function gallery:awake()
  self:fillBanner()
  local pager = FastUI.XUIScrollRect.GetPageScrollRect(self.UI_ID, 0)
  pager:ScrollTo(0, 0)
  pager:SetCall(function(page)
    self:setLabel(STATUS, ("Page %d"):format(page + 1))
  end)
  Carousel.SetTotalCount(self.UI_ID, 0, #SHIPS)
  Carousel.InitSelectIndex(self.UI_ID, 0, 2)
  -- The card measures itself on the screen, so the window must be in its place first.
  Engine.StartCoroutine(function()
    Engine.WaitSeconds(0)
    if self.UI_ID then self:coverCard() end
  end)
end

-- The reason is 0 when the cell shows another ship, and 1 when it has come to the centre.
function gallery:OnScrollCellIndexChange_Ships(cell, index, reason)
  self:setLabel(BEFORE_SHIPS + cell, SHIPS[index])
  if reason == 1 then self:setLabel(STATUS, "The " .. SHIPS[index]) end
end

function gallery.open()
  windows.open("Gallery", gallery)
end

function gallery.close()
  windows.close("Gallery")
end

return gallery
