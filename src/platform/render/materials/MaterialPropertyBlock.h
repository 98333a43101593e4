#pragma once

#include "platform/render/materials/PropertySheet.h"

namespace gannet {

// Values that one renderer shows in place of its materials' own. The renderer takes a copy, so one
// block can serve many. Native code may keep it by value; one that Lua sees is a shared pointer.
class MaterialPropertyBlock final : public Bindable, public PropertySheet {
public:
  void Clear() { mValues.clear(); }
};

}  // namespace gannet
