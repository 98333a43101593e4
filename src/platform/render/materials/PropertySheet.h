#pragma once

#include <vector>

#include "platform/base/Color.h"
#include "platform/render/materials/PropertyId.h"
#include "platform/render/textures/Texture.h"

namespace gannet {

struct PropertyValue {
  PropertyId id;
  PropertyKind kind = PropertyKind::Float;
  // A float is in x. For a texture's default, the colour that is read while there is none.
  Vector4 numbers;
  Ref<Texture> texture;
};

// Values of shader properties: a material's, a property block's or the global ones. Integers are
// kept as floats, and colours and vectors pass for each other. A missing one reads as zero or null.
class PropertySheet {
public:
  void SetFloat(PropertyId id, float value);
  void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
  void SetColor(PropertyId id, const Color& value);
  void SetVector(PropertyId id, const Vector4& value);
  void SetTexture(PropertyId id, Texture* value);

  float GetFloat(PropertyId id) const { return GetVector(id).x; }
  int GetInt(PropertyId id) const { return Truncate(GetFloat(id)); }
  Color GetColor(PropertyId id) const;
  Vector4 GetVector(PropertyId id) const;
  Ref<Texture> GetTexture(PropertyId id) const;

  bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }
  bool HasFloat(PropertyId id) const { return Has(id, PropertyKind::Float); }
  bool HasColor(PropertyId id) const { return HasVector(id); }
  bool HasVector(PropertyId id) const;
  bool HasTexture(PropertyId id) const { return Has(id, PropertyKind::Texture); }

  // Valid until the next change.
  const PropertyValue* Find(PropertyId id) const;

  // Those that were set, without the defaults.
  const std::vector<PropertyValue>& Values() const { return mValues; }
  bool IsEmpty() const { return mValues.empty(); }

protected:
  PropertyValue& Entry(PropertyId id, PropertyKind kind);
  bool Has(PropertyId id, PropertyKind kind) const;

  std::vector<PropertyValue> mValues;  // sorted by id

  // Read for what `mValues` lacks.
  std::shared_ptr<const PropertySheet> mDefaults;

private:
  friend class Shader;
};

}  // namespace gannet
