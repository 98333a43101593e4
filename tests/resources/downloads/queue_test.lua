local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local queue = Gannet.XAssetDownloadManager.Instance

local function counts()
  return { queue.TotalCount, queue.CompleteCount, queue:Progress() }
end

local function finish(name, code)
  for _, list in ipairs({ queue.loadingList, queue.preloadList }) do
    for _, request in ipairs(list) do
      if request.fileName == name then return request:onDownloadComplete(code, "", "") end
    end
  end
  error("no request for " .. name)
end

check.case("urgent files outside the batch leave its counts alone", function()
  queue:DownloadAsset("early.ab")
  check.equal(counts(), { 0, 0, 1 })
  queue:StartDownloadAssets({ "a.ab", "b.ab" })
  for _, name in ipairs({ "c.ab", "d.ab", "b.ab" }) do queue:DownloadAsset(name) end
  check.equal(counts(), { 2, 0, 0 })
  queue.enabled = true
  Host.Frames(2)
  check.equal({ #queue.loadingList, #queue.preloadList }, { 4, 1 })
  check.equal(counts(), { 2, 0, 0 })

  finish("c.ab", 0)
  finish("b.ab", 0)
  check.equal(counts(), { 2, 1, 0.5 })
  finish("a.ab", 0)
  finish("early.ab", 0)
  check.equal(counts(), { 2, 2, 1 })
  check.equal(queue:IsDone(), false)
end)
