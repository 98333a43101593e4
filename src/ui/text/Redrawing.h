#pragma once

#include "platform/types/TypeRegistry.h"

namespace gannet {

namespace detail {

template <class M>
struct FieldType;

template <class T, class B>
struct FieldType<T B::*> {
  using type = T;
};

}  // namespace detail

// Binds a field that changes what a text draws, so that a script's change of it shows in the next
// frame rather than whenever something else rebuilds the text.
template <auto field, class C>
ClassBuilder<C>& RedrawingField(ClassBuilder<C>& builder, const char* name) {
  using T = typename detail::FieldType<decltype(field)>::type;
  return builder.Property(
      name, [](C& self) { return self.*field; },
      [](C& self, T value) {
        if (self.*field == value) {
          return;
        }
        self.*field = std::move(value);
        if constexpr (requires { self.Refresh(); }) {
          self.Refresh();
        } else {
          self.SetVerticesDirty();
        }
      },
      Lua | Stored);
}

}  // namespace gannet
