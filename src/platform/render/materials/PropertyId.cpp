#include "platform/render/materials/PropertyId.h"

#include "platform/base/Scope.h"
#include "platform/base/StringMap.h"

namespace gannet {
namespace {

struct PropertyNames : StringMap<int> {};

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  auto& names = Immortal<PropertyNames>();
  if (const int* known = Find(names, name)) {
    value = *known;
  } else {
    value = static_cast<int>(names.size()) + 1;
    names.emplace(name, value);
  }
}

}  // namespace gannet
