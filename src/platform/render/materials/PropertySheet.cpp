/*
 * Keeps property values in a vector sorted by id, so both reading and writing find their place by
 * binary search. Setters go through `Entry`, which replaces or inserts, and getters through
 * `Find`, which falls back to the sheet of defaults.
 */
#include "platform/render/materials/PropertySheet.h"

#include <algorithm>

namespace gannet {

void PropertySheet::SetFloat(PropertyId id, float value) {
  Entry(id, PropertyKind::Float).numbers = {value, 0, 0, 0};
}

void PropertySheet::SetColor(PropertyId id, const Color& value) {
  Entry(id, PropertyKind::Color).numbers = {value.r, value.g, value.b, value.a};
}

void PropertySheet::SetVector(PropertyId id, const Vector4& value) {
  Entry(id, PropertyKind::Vector).numbers = value;
}

void PropertySheet::SetTexture(PropertyId id, Texture* value) {
  Entry(id, PropertyKind::Texture).texture = value;
}

Color PropertySheet::GetColor(PropertyId id) const {
  const Vector4 numbers = GetVector(id);
  return {numbers.x, numbers.y, numbers.z, numbers.w};
}

Vector4 PropertySheet::GetVector(PropertyId id) const {
  const PropertyValue* value = Find(id);
  // A texture's numbers are its blank colour, not a value to hand out, so they read as zero here.
  return value && value->kind != PropertyKind::Texture ? value->numbers : Vector4(0);
}

Ref<Texture> PropertySheet::GetTexture(PropertyId id) const {
  const PropertyValue* value = Find(id);
  return value ? value->texture : nullptr;
}

bool PropertySheet::HasVector(PropertyId id) const {
  return Has(id, PropertyKind::Vector) || Has(id, PropertyKind::Color);
}

const PropertyValue* PropertySheet::Find(PropertyId id) const {
  const auto found = std::ranges::lower_bound(mValues, id, {}, &PropertyValue::id);
  // The search gives the first id that is not smaller, which may be a different one.
  if (found != mValues.end() && found->id == id) {
    return &*found;
  }
  return mDefaults ? mDefaults->Find(id) : nullptr;
}

// Resets the whole entry, so a property takes the kind it was last set with and keeps nothing of
// its earlier value.
PropertyValue& PropertySheet::Entry(PropertyId id, PropertyKind kind) {
  auto place = std::ranges::lower_bound(mValues, id, {}, &PropertyValue::id);
  if (place == mValues.end() || place->id != id) {
    place = mValues.emplace(place);
  }
  *place = {id, kind, {}, {}};
  return *place;
}

bool PropertySheet::Has(PropertyId id, PropertyKind kind) const {
  const PropertyValue* value = Find(id);
  return value && value->kind == kind;
}

}  // namespace gannet
