/*
 * Resolves a property name once, at construction, and then moves its value to and from a Vector4.
 * The constructor cuts off an axis suffix, tries the names that belong to the transform or object,
 * and leaves the rest to `BindMember`. `Read` and `Write` deal with the single axis, while
 * `ReadWhole` and `WriteWhole` choose the accessor by kind. The owner is set only when the name
 * resolves, so a null owner marks an empty property.
 */
#include "platform/anim/AnimatedProperty.h"

#include "platform/anim/KeyTrack.h"
#include "platform/types/Converter.h"

namespace gannet {
namespace {

// How the values of one type pass to and from numbers.
struct Codec {
  const Type* type;
  Vector4 (*read)(const Value& value);
  Value (*write)(const Vector4& numbers);
};

template <class T>
const T& StructOf(const Value& value) {
  // The cast checks nothing, so a codec may use this only for the type it is listed under.
  return *static_cast<const T*>(value.GetData());
}

const Codec* FindCodec(const Type& type) {
  // A type is matched by its address, so only these exact types can be animated. Numbers that a
  // type does not use are zero. On the way back a bool turns true at 0.5, and an int is rounded,
  // so 2.7 becomes 3.
  static const Codec CODECS[] = {
      {&TypeOf<float>(), [](const Value& v) { return Vector4(v.AsFloat(), 0, 0, 0); },
       [](const Vector4& n) { return Value(n.x); }},
      {&TypeOf<Color>(), [](const Value& v) { return ToNumbers(StructOf<Color>(v)); },
       [](const Vector4& n) {
         return ToValue(Color{n.x, n.y, n.z, n.w});
       }},
      {&TypeOf<Vector2>(), [](const Value& v) { return Vector4(StructOf<Vector2>(v), 0, 0); },
       [](const Vector4& n) { return ToValue(Vector2(n)); }},
      {&TypeOf<Vector3>(), [](const Value& v) { return Vector4(StructOf<Vector3>(v), 0); },
       [](const Vector4& n) { return ToValue(Vector3(n)); }},
      {&TypeOf<Vector4>(), [](const Value& v) { return StructOf<Vector4>(v); },
       [](const Vector4& n) { return ToValue(n); }},
      {&TypeOf<bool>(), [](const Value& v) { return Vector4(v.AsBool(), 0, 0, 0); },
       [](const Vector4& n) { return Value(n.x >= 0.5f); }},
      {&TypeOf<int>(), [](const Value& v) { return Vector4(v.AsInt(), 0, 0, 0); },
       [](const Vector4& n) { return Value(RoundToInt(n.x)); }},
  };
  const Codec* found = std::ranges::find(CODECS, &type, &Codec::type);
  return found == std::end(CODECS) ? nullptr : found;
}

// Takes a final ".x" or ".a" off the name and gives its index, or -1.
int CutAxis(std::string_view& name) {
  // The dot must stand second from the end, so "CanvasGroup.alpha" passes through uncut.
  if (name.size() < 2 || name[name.size() - 2] != '.') {
    return -1;
  }
  const size_t letter = std::string_view("xyzwrgba").find(name.back());
  if (letter == std::string_view::npos) {
    return -1;
  }
  name.remove_suffix(2);
  // The remainder maps both sets of letters to the same indices: 'z' is at 2 and 'b' at 6, and
  // both give 2.
  return static_cast<int>(letter % 4);
}

}  // namespace

AnimatedProperty::AnimatedProperty(GameObject& object, std::string_view name) {
  static constexpr std::pair<std::string_view, Kind> OWN[] = {
      {"localPosition", Kind::Position}, {"localRotation", Kind::Rotation},
      {"localEulerAngles", Kind::Euler}, {"localScale", Kind::Scale},
      {"active", Kind::Active},
  };
  // Has to come before the comparison, so that "localPosition.x" is found as "localPosition".
  mAxis = CutAxis(name);
  for (const auto& [ownName, kind] : OWN) {
    if (name == ownName) {
      mKind = kind;
      mOwner = &object.GetTransform();
      return;
    }
  }
  BindMember(object, name);
}

void AnimatedProperty::BindMember(GameObject& object, std::string_view name) {
  // The last dot separates the component from its member. Without one, the whole name is looked up
  // as a component and the test below gives up.
  const size_t dot = name.rfind('.');
  const Ref<Component> component = object.GetComponent(name.substr(0, dot));
  if (dot == std::string_view::npos || !component) {
    return;
  }
  mMember = component->GetClass().FindMember(name.substr(dot + 1));
  // The owner is set last: a member with no setter, or of a type without a codec, leaves the
  // property empty even though `mMember` is filled.
  if (mMember && mMember->setter && mMember->getter.isMethod && FindCodec(mMember->ValueType())) {
    mOwner = component;
  }
}

Vector4 AnimatedProperty::Read() const {
  const Vector4 whole = ReadWhole();
  // A single axis is returned in x, whichever it is: "localPosition.y" at (1, 2, 3) reads as (2,
  // 0, 0, 0).
  return mAxis < 0 ? whole : Vector4(whole[mAxis], 0, 0, 0);
}

void AnimatedProperty::Write(const Vector4& value) const {
  Vector4 whole = value;
  if (mAxis >= 0) {
    // The other numbers are read back so that they survive: writing 9 to y of (1, 2, 3) stores (1,
    // 9, 3).
    whole = ReadWhole();
    whole[mAxis] = value.x;
  }
  // One NaN or infinity drops the whole write, even if it was in a number just read back.
  if (IsFinite(whole)) {
    WriteWhole(whole);
  }
}

// The owner of every kind but Member is the transform itself, which a Ref follows when a subclass
// takes its place.
Vector4 AnimatedProperty::ReadWhole() const {
  if (mKind == Kind::Member) {
    // The codec is not tested for null, because binding accepted only members that have one.
    return FindCodec(mMember->ValueType())->read(mMember->Get(mOwner));
  }
  const Transform& transform = static_cast<const Transform&>(*mOwner);
  switch (mKind) {
    case Kind::Position:
      return {transform.GetLocalPosition(), 0};
    case Kind::Rotation:
      return ToNumbers(transform.GetLocalRotation());
    case Kind::Euler:
      return {transform.GetLocalEulerAngles(), 0};
    case Kind::Scale:
      return {transform.GetLocalScale(), 0};
    case Kind::Active:
    case Kind::Member:
      break;
  }
  // Only `Active` gets here, since `Member` has returned above.
  return {transform.GetGameObject().IsActiveSelf(), 0, 0, 0};
}

void AnimatedProperty::WriteWhole(const Vector4& value) const {
  if (mKind == Kind::Member) {
    Value owner = mOwner;
    mMember->Set(owner, FindCodec(mMember->ValueType())->write(value));
    return;
  }
  Transform& transform = static_cast<Transform&>(*mOwner);
  switch (mKind) {
    case Kind::Position:
      return transform.SetLocalPosition(Vector3(value));
    case Kind::Rotation:
      return transform.SetLocalRotation(ToRotation(value));
    case Kind::Euler:
      return transform.SetLocalEulerAngles(Vector3(value));
    case Kind::Scale:
      return transform.SetLocalScale(Vector3(value));
    case Kind::Active:
    case Kind::Member:
      break;
  }
  // The same threshold as for a bool member: 0.4 deactivates the object and 0.5 activates it.
  transform.GetGameObject().SetActive(value.x >= 0.5f);
}

}  // namespace gannet
