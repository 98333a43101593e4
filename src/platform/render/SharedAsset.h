#pragma once

#include "platform/types/Object.h"

namespace gannet {

// The asset that `held` refers to. It is made and named at first use, and again whenever someone
// has destroyed it.
template <class T, class Make>
T& SharedAsset(Ref<T>& held, std::string_view name, Make make) {
  if (!held) {
    held = make();
    held->SetName(name);
  }
  return *held;
}

template <class T>
T& SharedAsset(Ref<T>& held, std::string_view name) {
  return SharedAsset(held, name, [] { return Create<T>(); });
}

}  // namespace gannet
