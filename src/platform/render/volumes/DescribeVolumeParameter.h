/*
 * Gives the type registry one description for every kind of volume parameter, whatever its value
 * type.
 */
#pragma once

#include "platform/render/volumes/Volume.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {

// Describes VolumeParameter<T>. Those of numbers and colours are described already.
template <class T>
void DescribeVolumeParameter(TypeRegistry& types, const char* name) {
  using Described = VolumeParameter<T>;
  // Setting "override" also switches overrideState on, as a bare value in a template does through
  // the shorthand. Setting "value" leaves overrideState as it was.
  types.Struct<Described>(name)
      .Property(
          "override", [](Described& self) { return self.value; },
          [](Described& self, T value) { self.Override(value); }, Stored)
      .Shorthand("override")
      .Field("value", &Described::value, Lua | Stored)
      .Field("overrideState", &Described::overrideState, Lua | Stored);
}

}  // namespace gannet
