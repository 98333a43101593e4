/*
 * Numbers property names from 1 up in the order they are first seen, and turns a number back into
 * its name, through one table that all callers share.
 */
#include "platform/render/materials/PropertyId.h"

#include <deque>

#include "platform/base/Exception.h"
#include "platform/base/Scope.h"
#include "platform/base/StringMap.h"

namespace gannet {
namespace {

struct PropertyNames {
  StringMap<int> ids;
  // The empty entry takes 0, so the first name gets 1.
  std::deque<std::string> names{""};  // by id
};

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  auto& [ids, names] = Immortal<PropertyNames>();
  if (const int* known = Find(ids, name)) {
    value = *known;
  } else {
    value = static_cast<int>(names.size());
    ids.emplace(names.emplace_back(name), value);
  }
}

const std::string& PropertyId::Name() const {
  const auto& names = Immortal<PropertyNames>().names;
  return names[InRange(names, value) ? value : 0];
}

}  // namespace gannet
