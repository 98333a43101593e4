#pragma once

#include <list>
#include <unordered_map>

#include "platform/base/Callback.h"

namespace gannet {

// The subscribers to a language switch, in the order in which they came. Every text of every window
// is one, so unlike a plain callback it adds and removes them in constant time.
class LanguageEvent {
public:
  using Handler = Callback<void(int languageType)>;

  void Add(const Handler& handler);
  void Remove(const Handler& handler);

  // All subscribers as one callback, which is also how scripts see and replace them.
  Handler Get() const;
  void Set(const Handler& handlers);

private:
  using Targets = std::list<Handler::Target>;

  Targets mTargets;
  std::unordered_multimap<const void*, Targets::iterator> mByObject;
};

// A component's place in an event. It ends with the component, even one that was never active.
class LanguageSubscription {
public:
  LanguageSubscription() = default;
  LanguageSubscription(const LanguageSubscription&) = delete;
  LanguageSubscription& operator=(const LanguageSubscription&) = delete;
  ~LanguageSubscription() { End(); }

  // Nothing happens when it has begun already.
  void Begin(LanguageEvent& event, LanguageEvent::Handler handler);
  void End();

private:
  LanguageEvent* mEvent = nullptr;
  LanguageEvent::Handler mHandler;
};

}  // namespace gannet
