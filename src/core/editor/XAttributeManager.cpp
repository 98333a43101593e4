/*
 * Builds, for each key, a table of the subclasses of a base type that carry editor attributes,
 * along with the menus to choose from. A set is built on first request and then kept, so classes
 * or attributes declared later do not appear in it.
 */
#include "core/editor/XAttributeManager.h"

#include <algorithm>
#include "platform/base/StringMap.h"
#include "platform/types/Reflection.h"

namespace gannet {
namespace {

using Menus = XAttributeManager::XCustomAttribute;
using Set = XAttributeManager::XCustomAttributeSet;

constexpr const char* NO_CHOICE = "无";

}  // namespace

std::unordered_map<const Type*, Set> XAttributeManager::sAttributeMap;

const Menus::Names& Menus::GetDisplayNames(int fliter) const {
  return fliter == UNFILTERED ? displayNames : At(fliterDisplayNames, fliter);
}

const Menus::Types& Menus::GetCreatingTypes(int fliter) const {
  return fliter == UNFILTERED ? creatingTypes : At(fliterCreatingTypes, fliter);
}

XAttributeManager::XCustomAttributeSet::XCustomAttributeSet(const Type& baseType, Test isWanted) {
  // Row 0 of both lists is the entry for no choice, with a null type, so that one index serves
  // names and types alike.
  displayNames = {NO_CHOICE};
  creatingTypes = {nullptr};
  for (const Type* type : SubclassesOf(baseType)) {
    // Inherited attributes count too, so a subclass also gets a row for each wanted attribute of
    // its base classes.
    for (const auto& declared : gannet::Attribute::Of(*type, true)) {
      const auto* attribute = dynamic_cast<const XObjectEditorsAttribute*>(declared.get());
      if (attribute == nullptr || (isWanted != nullptr && !isWanted(*attribute))) {
        continue;
      }
      // The raw pointer stays valid because the table of declarations holds the attribute for
      // good. Both lists grow together, so equal indexes belong to one pair.
      attributeSet.push_back(attribute);
      typeSet.push_back(type);
      if (const auto* menu = dynamic_cast<const XCustomMenuAttribute*>(attribute)) {
        AddMenuEntry(type, *menu);
      }
    }
  }
}

void Set::AddMenuEntry(const Type* type, const XCustomMenuAttribute& menu) {
  for (size_t filter = 0; filter < menu.fliterType.size(); ++filter) {
    if (!menu.fliterType[filter]) {
      continue;
    }
    // Grows the lists to the menu's full filter count at once. With flags on, off, on and no lists
    // yet, three are made and the entry joins the first and the third.
    if (filter >= fliterDisplayNames.size()) {
      fliterDisplayNames.resize(menu.fliterType.size(), {NO_CHOICE});
      fliterCreatingTypes.resize(menu.fliterType.size(), {nullptr});
    }
    fliterDisplayNames[filter].push_back(menu.Name());
    fliterCreatingTypes[filter].push_back(type);
  }
  displayNames.push_back(menu.Name());
  creatingTypes.push_back(type);
}

const XObjectEditorsAttribute* Set::Attribute(int index) const {
  return InRange(attributeSet, index) ? attributeSet[index] : nullptr;
}

const Type* Set::FindOriginalType(const Type* t) const {
  // When nothing matches, the row equals the list's size, which is out of range and so gives null.
  const auto row = std::ranges::find(attributeSet, t, &XObjectEditorsAttribute::TargetType);
  return OriginalType(static_cast<int>(row - attributeSet.begin()));
}

const Type* Set::OriginalType(int index) const {
  return InRange(typeSet, index) ? typeSet[index] : nullptr;
}

Menus& XAttributeManager::Get(const Type* key, const Type& baseType, Set::Test isWanted) {
  // An existing set is returned as it is, and `baseType` and `isWanted` are then ignored. The
  // reference survives later insertions.
  return sAttributeMap.try_emplace(key, baseType, isWanted).first->second;
}

// Unlike `Get`, this refuses a key that is already taken, so the given base type and test are sure
// to be used.
Menus& XAttributeManager::Add(const Type* key, const Type& baseType, Set::Test isWanted) {
  if (sAttributeMap.contains(key)) {
    throw ArgumentException("there is an attribute set for \"{}\" already", key->name);
  }
  return Get(key, baseType, isWanted);
}

}  // namespace gannet
