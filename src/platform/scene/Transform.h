#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace gannet {

enum class Space { World, Self };

// Where an object is in the tree and in space. The object owns it, not its Transform, so that a
// subclass can take the transform's place.
struct Placement {
  GameObject* parent = nullptr;
  std::vector<Transform*> children;
  Vector3 position;
  Quaternion rotation;
  Vector3 scale{1};

  Matrix4x4 toWorld;
  Quaternion worldRotation;
  bool worldIsStale = true;
  bool isWatched = false;
  // The component that watches, told of a move straight away; null when several do, or it is gone,
  // and then every component is told.
  Component* watcher = nullptr;
  bool moveIsAnnounced = false;  // watchers have heard of a move, and of none since
  int depth = 0;
};

// The placement of a scene object and its link to parent and children. Every object has exactly
// one, which cannot be destroyed by itself. Setting an equal value changes nothing, and a value
// that is not finite is ignored.
class Transform : public Component {
public:
  // Trees are walked by recursion, so their depth has a limit.
  static constexpr int MAX_DEPTH = 400;

  Ref<Transform> GetParent() const;
  Transform& GetRoot() const;

  // Appends to the parent's children. A cycle, a dying object or too deep a tree raises.
  void SetParent(Transform* parent, bool worldPositionStays = true);

  // Walk it by index when Lua may run meanwhile.
  const std::vector<Transform*>& Children() const { return mPlacement->children; }
  int GetChildCount() const { return static_cast<int>(Children().size()); }
  Transform& GetChild(int index) const { return *At(Children(), index); }

  // A descendant, active or not, by "/" path; ".." goes up and the empty path gives this one.
  Ref<Transform> Find(std::string_view path) const;

  // True for itself too.
  bool IsChildOf(const Transform& ancestor) const;

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);  // an index outside the list means the last place
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }

  Vector3 GetLocalPosition() const { return mPlacement->position; }
  Quaternion GetLocalRotation() const { return mPlacement->rotation; }
  Vector3 GetLocalEulerAngles() const { return ToEuler(GetLocalRotation()); }
  Vector3 GetLocalScale() const { return mPlacement->scale; }
  void SetLocalPosition(Vector3 position);
  void SetLocalRotation(Quaternion rotation);
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vector3 scale);

  Vector3 GetPosition() const { return LocalToWorld()[3]; }
  Quaternion GetRotation() const;
  Vector3 GetEulerAngles() const { return ToEuler(GetRotation()); }
  Vector3 GetLossyScale() const;
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

  Vector3 GetRight() const { return GetRotation() * RIGHT; }
  Vector3 GetUp() const { return GetRotation() * UP; }
  Vector3 GetForward() const { return GetRotation() * FORWARD; }
  void SetForward(Vector3 direction) { SetRotation(LookRotation(direction)); }

  void Translate(Vector3 offset, Space space = Space::Self);
  void Rotate(Vector3 degrees, Space space = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  void LookAt(Vector3 point, Vector3 up = UP);

  const Matrix4x4& LocalToWorld() const;
  // For a watcher that places this transform against `ancestor` alone: its next move is announced
  // again, as after a read of the world placement. Against the parent that costs no matrix.
  void ListenForMoveAgainst(const Transform& ancestor) const;
  Matrix4x4 WorldToLocal() const;
  Vector3 TransformPoint(Vector3 point) const { return MultiplyPoint(LocalToWorld(), point); }
  Vector3 TransformVector(Vector3 vector) const { return MultiplyVector(LocalToWorld(), vector); }
  Vector3 TransformDirection(Vector3 direction) const { return GetRotation() * direction; }

  // Along an axis of scale zero these give 0.
  Vector3 InverseTransformPoint(Vector3 point) const;
  Vector3 InverseTransformVector(Vector3 vector) const {
    return MultiplyVector(WorldToLocal(), vector);
  }
  Vector3 InverseTransformDirection(Vector3 direction) const {
    return Inverse(GetRotation()) * direction;
  }

protected:
  // For a subclass that derives the position from fields of its own: it writes the result with
  // `StoreLocalPosition`, and hears when someone else has set the position or the parent.
  void StoreLocalPosition(Vector3 position);
  virtual void OnLocalPositionSet() {}
  virtual void OnReparented(bool /*worldPositionStays*/) {}

private:
  friend class Component;
  friend class GameObject;
  friend class TreeBuilder;

  bool CanBeDestroyed() const override { return false; }
  void Dismantle() override {}

  // Another than this one when a subclass has taken its place during the call.
  Transform& Current() const { return GetTransform(); }

  void KeepWorldPlacement(const Matrix4x4& toWorld, Quaternion rotation);
  void CheckNewParent(const Transform& parent) const;
  void Link(Transform* parent);
  void Unlink();
  void SetDepth(int depth);
  int Height() const;
  void MarkWorldStale();
  void NotifyParentChanged();
  void NotifyChildrenChanged();

  Placement* mPlacement = nullptr;
};

}  // namespace gannet
