#include <chrono>

#include "Bench.h"
#include "resources/bundles/XAssetBundleManager.h"
#include "resources/pools/XResManager.h"
#include "support/Content.h"
#include "ui/core/windows/XUIManager.h"

namespace gannet::bench {
namespace {

// Rows of a button and its picture, each of them an element of the panel.
std::string WindowTemplate(int objects) {
  std::vector<std::string> names;
  std::vector<std::string> rows;
  for (int row = 0; row < objects / 2; ++row) {
    names.push_back(fmt::format(R"("Row{}")", row));
    rows.push_back(fmt::format(R"({{"name": {0}, "components": [
        {{"type": "RectTransform"}}, {{"type": "Image"}},
        {{"type": "Button", "onClick": [{{"target": "/", "call": "XUI.ButtonCall", "argument": {0}}}]}}],
      "children": [{{"components": [{{"type": "RectTransform"}}, {{"type": "Image"}}]}}]}})",
                               names.back()));
  }
  return fmt::format(R"({{"layer": "UI", "components": [
      {{"type": "RectTransform"}}, {{"type": "Canvas"}}, {{"type": "GraphicRaycaster"}}, {{"type": "XUIObject"}},
      {{"type": "XUI", "panels": ["/"], "raycasters": ["/"], "buttons": [{}]}}], "children": [{}]}})",
                     fmt::join(names, ","), fmt::join(rows, ","));
}

// An open that finds no pool and no open bundle, with the frame that lays it out.
double TimeOfFirstOpen(test::Runtime& runtime, int objects) {
  const auto start = std::chrono::steady_clock::now();
  Require(XUIManager::Open(objects, 0, nullptr, {}));
  runtime.Frames(1);
  const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;

  XUIManager::Close(objects, false, nullptr);
  XResManager::ReleaseInfo(fmt::format("Window{}", objects));
  runtime.Frames(2);
  XAssetBundleManager::UnloadUnusedBundles();
  runtime.Frames(2);
  return time.count() / objects;
}

}  // namespace

// The time for each object of a window of 2,000 over that of a window of 200.
GANNET_BENCH(window_open, 1.3) {
  constexpr int FEW = 200;
  constexpr int MANY = 2000;
  const test::TempFolder work;
  for (const int objects : {FEW, MANY}) {
    work.Write(fmt::format("content/of{0}/Window{0}.json", objects), WindowTemplate(objects));
  }
  test::Runtime runtime;
  LuaState& lua = test::StartContent(work / "content", work / "package");
  lua.DoString("Window = {}", "setup");
  XUIManager::Init();
  for (const int objects : {FEW, MANY}) {
    XUIManager::AddUIInfo(objects, "", 0, fmt::format("Window{}", objects), lua.GetTable("Window"));
  }
  double few = INFINITY;
  double many = INFINITY;
  for (int round = 0; round < 15; ++round) {
    few = std::min(few, TimeOfFirstOpen(runtime, FEW));
    many = std::min(many, TimeOfFirstOpen(runtime, MANY));
  }
  return many / few;
}

}  // namespace gannet::bench
