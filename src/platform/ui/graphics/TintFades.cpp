/*
 * Keeps one shared list of tint fades, which Start and Stop edit and Advance moves on and prunes.
 */
#include "platform/ui/graphics/TintFades.h"

#include "platform/base/Scope.h"

namespace gannet {
namespace {

struct Fade {
  Ref<Graphic> graphic;
  Color from;
  Color to;
  float duration;
  bool ignoreTimeScale;
  float elapsed = 0;
};

std::vector<Fade>& Fades() {
  return Immortal<std::vector<Fade>>();
}

}  // namespace

void TintFades::Start(Graphic& graphic, Color target, float duration, bool ignoreTimeScale) {
  // Dropping the old fade first keeps one per graphic; the new one starts from the tint reached so
  // far.
  Stop(graphic);
  Fades().push_back({&graphic, graphic.GetTint(), target, duration, ignoreTimeScale});
}

void TintFades::Stop(Graphic& graphic) {
  std::erase_if(Fades(), [&graphic](const Fade& fade) { return fade.graphic.Get() == &graphic; });
}

void TintFades::Advance() {
  for (Fade& fade : Fades()) {
    fade.elapsed += fade.ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (fade.graphic) {
      const float share = fade.elapsed / fade.duration;
      // A zero duration makes share infinite or NaN; neither is below 1, so the target is applied
      // at once.
      fade.graphic->ApplyTint(share < 1 ? Lerp(fade.from, fade.to, share) : fade.to);
    }
  }
  std::erase_if(Fades(),
                [](const Fade& fade) { return !fade.graphic || fade.elapsed >= fade.duration; });
}

}  // namespace gannet
