#pragma once

#include "platform/scene/Transform.h"
#include "platform/types/Value.h"

namespace gannet {

// One value of a scene object, read and written as up to four numbers, which a clip or an authored
// tween names by text: "localPosition", "localRotation", "localEulerAngles", "localScale",
// "active", or any described member of a component, whole or in part: "CanvasGroup.alpha",
// "Image.color.a".
class AnimatedProperty {
public:
  AnimatedProperty() = default;

  // It is empty when the object has no such property.
  AnimatedProperty(GameObject& object, std::string_view name);

  // Null when it is empty or what it belongs to has been destroyed.
  Component* GetOwner() const { return mOwner; }

  // Then the numbers are a quaternion's x, y, z and w.
  bool IsRotation() const { return mKind == Kind::Rotation; }

  // These need an owner. Writing can run Lua.
  Vector4 Read() const;
  void Write(const Vector4& value) const;

private:
  enum class Kind { Position, Rotation, Euler, Scale, Active, Member };

  void BindMember(GameObject& object, std::string_view name);
  Vector4 ReadWhole() const;
  void WriteWhole(const Vector4& value) const;

  Ref<Component> mOwner;
  const Member* mMember = nullptr;
  Kind mKind = Kind::Member;
  int mAxis = -1;  // the one number meant, or -1 for all
};

}  // namespace gannet
