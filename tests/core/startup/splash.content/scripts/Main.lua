starts = 0

function Main()
  starts = starts + 1
  error("the game failed to start")
end
