-- A fresh screen that is a panel, with its id.
local ui = dofile(os.getenv("GANNET_TESTS") .. "/support/ui.lua")

return function()
  local screen = ui.screen()
  return screen, ui.add(screen, Gannet.XUI).id
end, ui
