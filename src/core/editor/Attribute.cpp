/*
 * Keeps the declared attributes in one process-wide table, keyed by the address of the type, and
 * collects them on request.
 */
#include "core/editor/Attribute.h"

#include "platform/base/Scope.h"
#include "platform/base/StringMap.h"
#include "platform/types/Reflection.h"

namespace gannet {
namespace {

using Declarations = std::unordered_map<const Type*, Attribute::List>;

}  // namespace

void Attribute::Declare(const Type& type, std::shared_ptr<const Attribute> attribute) {
  Immortal<Declarations>()[&type].push_back(std::move(attribute));
}

Attribute::List Attribute::Of(const Type& type, bool inherited) {
  List found;
  // Without `inherited` the walk stops after the type itself; with it, it climbs until there is no
  // base class.
  for (const Type* owner = &type; owner != nullptr;
       owner = inherited ? BaseClassOf(*owner) : nullptr) {
    if (const List* declared = gannet::Find(Immortal<Declarations>(), owner)) {
      found.insert(found.end(), declared->begin(), declared->end());
    }
  }
  return found;
}

}  // namespace gannet
