#pragma once

#include <iterator>

namespace gannet::skills {

// Visits the items of a list of pointers that are not null. Hooks may change the list
// meanwhile.
template <class List, class Visitor>
void ForEach(const List& list, Visitor visit) {
  for (size_t i = 0; i < std::size(list); ++i) {
    if (const auto item = list[i]) {
      visit(*item);
    }
  }
}

}  // namespace gannet::skills
