-- A ledger of 10,000 ships in a recycling list. Only the rows in view exist, and their texts come
-- from the language table.
local windows = require("windows")
local words = require("words")
local Rows = Gannet.FastUI.XUIReelScrollRect

local ENTRIES, CELLS = 10000, 20
local SHIPS = { "Petrel", "Fulmar", "Skua", "Tern", "Puffin", "Albatross", "Shearwater" }
local ROWS, STATUS = 0, 0

local list = {}

local function shipOf(entry)
  return ("%d  %s"):format(entry, SHIPS[entry % #SHIPS + 1])
end

local function report(word, argument)
  local status = list.Behaviour.labels[STATUS + 1]
  status.gameObject:GetComponent(MultilingualText)
    :FormatSetMultilingualKey(words.key(word), { FormatParam.New(false, argument) })
end

-- The template has one row. A closed window waits in its pool, and comes back with the copies.
local function growPool(rows)
  if #rows.mCellPool < CELLS then
    for _ = 2, CELLS do
      Engine.Object.Instantiate(rows.mCellPool[1].gameObject, rows.poolNode).name = "Row"
    end
    rows:InitPool()
  end
end

function list:awake()
  local rows = Rows.Get(self.UI_ID, ROWS)
  growPool(rows)
  self.cells = {}
  for index, cell in ipairs(rows.mCellPool) do
    self.cells[index] = {
      ship = cell.transform:Find("Ship"):GetComponent(Engine.Text),
      cargo = cell.transform:Find("Cargo"):GetComponent(MultilingualText),
    }
  end
  report("ledger", ENTRIES)
  Rows.SetTotalCount(self.UI_ID, ROWS, ENTRIES)
  Rows.RefillCells(self.UI_ID, ROWS, 0)
end

function list:OnScrollCellIndexChange_Rows(cell, entry)
  local crates = FormatParam.New(false, entry * 37 % 480 + 20)
  self.cells[cell].ship.text = shipOf(entry)
  self.cells[cell].cargo:FormatSetMultilingualKey(words.key("crates"), { crates })
end

function list:OnButton_Row(_, entry)
  report("chosen", shipOf(entry))
end

function list.open()
  windows.open("Ledger", list)
end

function list.close()
  windows.close("Ledger")
end

return list
