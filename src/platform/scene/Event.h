#pragma once

#include "platform/scene/GameObject.h"
#include "platform/types/Converter.h"

namespace gannet {

// A call that a template has stored: a method marked `Listener` on a component of the target. The
// method is given the event's values, the argument, or both in that order, as its parameters ask.
struct StoredListener {
  Ref<GameObject> target;
  std::string call;  // "Class.Method"
  Value argument;

  // The form of the method that `call` names. Raises when there is none.
  const Overload& FindMethod() const;
  void Invoke(Args values) const;
};

// The listeners of one event. Lua sees it as "Engine.Event".
class EventListeners : public Bindable {
public:
  std::vector<StoredListener> stored;

  void AddListener(const DynamicCallback& listener) { mAdded += listener; }
  void RemoveListener(const DynamicCallback& listener) { mAdded -= listener; }

  // It spares the stored ones.
  void RemoveAllListeners() { mAdded = nullptr; }

  // The stored ones first. An exception ends the call.
  void Invoke(Args values) const;

private:
  DynamicCallback mAdded;
};

// An event of a component that templates, Lua and native code can all listen to, such as a button's
// click. Keep it as a field; copies share their listeners.
template <class... A>
class Event {
public:
  using Handler = Callback<void(A...)>;

  void AddListener(const Handler& listener) {
    Listeners()->AddListener(Converter<Handler>::Erase(listener));
  }
  void RemoveListener(const Handler& listener) {
    Listeners()->RemoveListener(Converter<Handler>::Erase(listener));
  }
  void RemoveAllListeners() { Listeners()->RemoveAllListeners(); }

  void Invoke(A... values) const {
    if (const std::shared_ptr<EventListeners> listeners = mListeners) {
      listeners->Invoke(std::array<Value, sizeof...(A)>{ToValue(values)...});
    }
  }

  const std::shared_ptr<EventListeners>& Listeners() const {
    if (!mListeners) {
      mListeners = std::make_shared<EventListeners>();
    }
    return mListeners;
  }

private:
  friend struct Converter<Event>;

  mutable std::shared_ptr<EventListeners> mListeners;
};

template <class... A>
struct Converter<Event<A...>> {
  static const Type& Describe() { return TypeOf<EventListeners>(); }
  static Value To(const Event<A...>& event) { return event.Listeners(); }
  static Event<A...> From(const Value& value) { return Wrap(value.AsInstance(Describe())); }
  static Event<A...> FromArgument(const Argument& argument) { return Wrap(argument.instance); }

private:
  static Event<A...> Wrap(Bindable* listeners) {
    Event<A...> event;
    event.mListeners = Share(static_cast<EventListeners*>(listeners));
    return event;
  }
};

}  // namespace gannet
