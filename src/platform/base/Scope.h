#pragma once

#include <utility>

namespace gannet {

// Runs an action when the scope ends, also by an exception.
template <class Function>
class ScopeExit {
public:
  explicit ScopeExit(Function action) : mAction(std::move(action)) {}
  ~ScopeExit() { mAction(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

private:
  Function mAction;
};

// Gives a variable another value until the scope ends.
template <class T>
class ScopedValue {
public:
  ScopedValue(T& variable, std::type_identity_t<T> value)
      : mVariable(variable), mSaved(std::exchange(variable, std::move(value))) {}
  ~ScopedValue() { mVariable = std::move(mSaved); }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

private:
  T& mVariable;
  T mSaved;
};

// The process's one T, made at first use and never destroyed, so that other statics and threads
// that outlive `main` can still reach it.
template <class T>
T& Immortal() {
  static T* const instance = new T();
  return *instance;
}

}  // namespace gannet
