#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace gannet {

// What makes two callback targets the same one: an object and its method, a Lua function, or the
// one act that wrapped a lambda.
struct CallbackId {
  const void* object = nullptr;
  std::array<uintptr_t, 2> method{};

  static CallbackId Unique();

  template <class Method>
  static CallbackId Of(const void* object, Method method) {
    static_assert(sizeof(method) <= sizeof(CallbackId::method));
    CallbackId id{object};
    std::memcpy(id.method.data(), &method, sizeof(method));
    return id;
  }

  bool operator==(const CallbackId&) const = default;
};

template <class Signature>
class Callback;

// A list of zero or more functions, called in order. Calling an empty one does nothing and gives
// R(); otherwise the result is the last target's. A call works on the list as it was when the call
// began, so a target may change or destroy the callback. An exception ends the call.
//
// To take a lambda out again, keep it in a Callback of its own and subtract that. For a method,
// subtract an equal `MethodCallback` (platform/types/Object.h).
template <class R, class... A>
class Callback<R(A...)> {
public:
  struct Target {
    std::function<R(A...)> function;
    CallbackId id;
  };

  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(R (*function)(A...)) {
    if (function != nullptr) {
      *this = Callback(function, CallbackId::Of(nullptr, function));
    }
  }
  template <class F>
  requires(!std::is_same_v<F, Callback> && std::is_class_v<F> && std::is_invocable_r_v<R, F&, A...>)
      Callback(F function) {
    if (std::function<R(A...)> wrapped(std::move(function)); wrapped) {
      *this = Callback(std::move(wrapped), CallbackId::Unique());
    }
  }
  Callback(std::function<R(A...)> function, CallbackId id)
      : Callback(std::vector<Target>{{std::move(function), id}}) {}
  explicit Callback(std::vector<Target> targets) {
    if (!targets.empty()) {
      mTargets = std::make_shared<const std::vector<Target>>(std::move(targets));
    }
  }

  explicit operator bool() const { return mTargets != nullptr; }

  std::vector<Target> Targets() const { return mTargets ? *mTargets : std::vector<Target>(); }

  R operator()(A... arguments) const {
    const auto targets = mTargets;
    if (!targets) {
      return R();
    }
    for (size_t i = 0; i + 1 < targets->size(); ++i) {
      (*targets)[i].function(arguments...);
    }
    return targets->back().function(arguments...);
  }

  Callback& operator+=(const Callback& other) {
    std::vector<Target> targets = Targets();
    for (Target& target : other.Targets()) {
      targets.push_back(std::move(target));
    }
    return *this = Callback(std::move(targets));
  }

  // Takes out the latest occurrence of each of the other's targets.
  Callback& operator-=(const Callback& other) {
    std::vector<Target> targets = Targets();
    for (const Target& unwanted : other.Targets()) {
      for (size_t i = targets.size(); i-- > 0;) {
        if (targets[i].id == unwanted.id) {
          targets.erase(targets.begin() + static_cast<ptrdiff_t>(i));
          break;
        }
      }
    }
    return *this = Callback(std::move(targets));
  }

private:
  std::shared_ptr<const std::vector<Target>> mTargets;
};

using Action = Callback<void()>;

}  // namespace gannet
