#pragma once

#include <memory>
#include <vector>

#include "platform/types/Object.h"

namespace gannet::skills {

// For a base class whose kinds are expected to bring their own copy.
void LogMissingClone(const Bindable& original);

// Null for no original, for one that gives no copy, and for a copy of another family.
template <class T>
std::shared_ptr<T> CloneOf(const std::shared_ptr<T>& original) {
  if (!original) {
    return nullptr;
  }
  if constexpr (requires { original->Clone(); }) {
    return std::dynamic_pointer_cast<T>(original->Clone());
  } else {
    return std::dynamic_pointer_cast<T>(original->clone());
  }
}

// Item by item: one that gives no copy leaves a null in its place, which every walk skips.
template <class T>
std::vector<std::shared_ptr<T>> CloneOf(const std::vector<std::shared_ptr<T>>& originals) {
  std::vector<std::shared_ptr<T>> copies;
  copies.reserve(originals.size());
  for (const auto& original : originals) {
    copies.push_back(CloneOf(original));
  }
  return copies;
}

}  // namespace gannet::skills
