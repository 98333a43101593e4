/*
 * Measures the UI functions that scripts call by panel and item id, and the tweens started through
 * them. PlacingLoop runs one Lua loop through either the facade or a hand-written function, so
 * that only the callee differs. The tween benchmarks fill panels with moving and scaling
 * rectangles, then time the runtime's frames or count their allocations.
 */
#include "Bench.h"
#include "script/HandWritten.h"
#include "support/Runtime.h"
#include "ui/facades/XUITransform.h"

namespace gannet::bench {
namespace {

// Gives the panel's id. Its rectangles have the item ids from 0 on.
int MakePanel(test::Runtime& runtime, int rectangles) {
  const Ref<XUI> panel =
      runtime.Spawn(R"({"components": [{"type": "RectTransform"}, {"type": "XUI"}]})")
          ->GetComponent<XUI>();
  for (int i = 0; i < rectangles; ++i) {
    const Ref<RectTransform> rect = Create<GameObject>()->AddComponent<RectTransform>();
    rect->SetParent(&panel->GetTransform(), false);
    panel->rectTransforms.push_back(rect);
  }
  return panel->GetId();
}

// A Lua loop that moves one rectangle, through the facade or a hand-written function.
class PlacingLoop {
public:
  PlacingLoop() : mLua(mRuntime.StartGame()), mUiId(MakePanel(mRuntime, 1)) {
    lua_register(mLua.Native(), "HandWritten", HandWrittenPlace);
    // The x value changes with each call, 1.5, 2.5 and so on, so no call repeats the position
    // before it.
    mLoop = mLua.Load("local place, ui = ... for i = 1, 300000 do place(ui, 0, i + 0.5, 2.5) end",
                      "loop");
  }

  Work ThroughFacade() { return Through("Gannet.FastUI.XUITransform.SetAnchoredPosition"); }
  Work Through(std::string_view name) {
    // The function is looked up here, outside the timed work. The work keeps `this`, so it must
    // not outlive the loop object.
    return [this, place = mLua.GetFunction(name)] { mLoop.Call(place, mUiId); };
  }

private:
  // The order matters: mLua and mUiId are both made from the runtime.
  test::Runtime mRuntime;
  LuaState& mLua;
  int mUiId;
  LuaFunction mLoop;
};

void StartTweens(test::Runtime& runtime, int count) {
  constexpr float FAR = 1e6f;
  constexpr float LONG = 1e4f;
  const int uiId = MakePanel(runtime, count);
  // Even ids move and odd ids scale, so the count must be even for the last id + 1 to exist.
  for (int id = 0; id < count; id += 2) {
    XUITransform::DoTweenAnchoredPosition(uiId, id, FAR, FAR, LONG, false, Ease::Unset);
    XUITransform::DoTweenLocalScale(uiId, id + 1, FAR, FAR, 1, LONG, false);
  }
  runtime.Frames(3);
}

double TimePerTween(test::Runtime& runtime, int count) {
  // 200 tweens run 1,000 frames and 2,000 run 100, so a round has 200,000 tween steps either way.
  const int frames = 200'000 / count;
  return BestTime([&] { runtime.Frames(frames); }, 25) / (frames * count);
}

}  // namespace

GANNET_BENCH(facade_call, 2) {
  PlacingLoop loop;
  return TimeRatio(loop.ThroughFacade(), loop.Through("HandWritten"), 40);
}

GANNET_BENCH(facade_call_allocs, 0) {
  PlacingLoop loop;
  const Work work = loop.ThroughFacade();
  // A first run keeps one-time allocations out of the count.
  work();
  return static_cast<double>(CountAllocations(work));
}

// A frame's time for each of 2,000 running tweens over that for each of 200.
GANNET_BENCH(tweens, 1.3) {
  test::Runtime runtime;
  StartTweens(runtime, 200);
  const double few = TimePerTween(runtime, 200);
  // Joins the 200 that still run, on a panel of its own.
  StartTweens(runtime, 1800);
  return TimePerTween(runtime, 2000) / few;
}

GANNET_BENCH(tweens_allocs, 0) {
  test::Runtime runtime;
  StartTweens(runtime, 2000);
  return static_cast<double>(CountAllocations([&] { runtime.Frames(1); }));
}

}  // namespace gannet::bench
