/*
 * Keeps an ordered list of callback targets beside a hash index from object to list position, so
 * Add and Remove must change both together.
 */
#include "ui/text/localisation/LanguageEvent.h"

#include <algorithm>
#include <utility>

namespace gannet {

void LanguageEvent::Add(const Handler& handler) {
  for (const Handler::Target& target : handler.Targets()) {
    mByObject.emplace(target.id.object, mTargets.insert(mTargets.end(), target));
  }
}

void LanguageEvent::Remove(const Handler& handler) {
  for (const Handler::Target& target : handler.Targets()) {
    const auto [first, last] = mByObject.equal_range(target.id.object);
    // One entry goes for each removed target, so a target added twice stays once.
    const auto found =
        std::find_if(first, last, [&](const auto& entry) { return entry.second->id == target.id; });
    if (found != last) {
      mTargets.erase(found->second);
      mByObject.erase(found);
    }
  }
}

// The targets are copied, so subscribers that come or go during a call do not disturb it.
LanguageEvent::Handler LanguageEvent::Get() const {
  return Handler(std::vector(mTargets.begin(), mTargets.end()));
}

void LanguageEvent::Set(const Handler& handlers) {
  mByObject.clear();
  mTargets.clear();
  Add(handlers);
}

void LanguageSubscription::Begin(LanguageEvent& event, LanguageEvent::Handler handler) {
  if (!mEvent) {
    mEvent = &event;
    mHandler = std::move(handler);
    event.Add(mHandler);
  }
}

void LanguageSubscription::End() {
  // Emptying mEvent first makes a second End do nothing.
  if (LanguageEvent* event = std::exchange(mEvent, nullptr)) {
    event->Remove(std::exchange(mHandler, nullptr));
  }
}

}  // namespace gannet
