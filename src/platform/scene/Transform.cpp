/*
 * Keeps the tree of objects and the placement of each one against its parent. The local position,
 * rotation and scale are what is stored; the world matrix and rotation are a cache that
 * LocalToWorld fills on demand. Setters change the local values and call MarkWorldStale, which
 * passes the mark down the tree. World setters first convert their value through the parent.
 * SetParent checks the move, relinks, restores the world placement if asked, and only then lets
 * the components know.
 */
#include "platform/scene/Transform.h"

#include "platform/base/Console.h"
#include "platform/scene/SceneManager.h"

namespace gannet {
namespace {

// The first three columns are the axes, turned and scaled. Turning them back leaves the scale on
// the diagonal: after a quarter turn about z, a first column of (0, 2, 0) becomes (2, 0, 0), so x
// is 2. Whatever skew puts beside the diagonal is dropped.
Vector3 ScaleOf(const Matrix4x4& matrix, Quaternion rotation) {
  const Quaternion back = Inverse(rotation);
  return {(back * Vector3(matrix[0])).x, (back * Vector3(matrix[1])).y,
          (back * Vector3(matrix[2])).z};
}

template <class T>
void MoveWithin(std::vector<T*>& list, T* item, int index) {
  // The index counts in the list without the item: moving A in [A, B, C] to 1 gives [B, A, C]. An
  // index out of range means the end.
  std::erase(list, item);
  list.insert(InRange(list, index) ? list.begin() + index : list.end(), item);
}

template <class T>
int IndexOf(const std::vector<T*>& list, const T* item) {
  return static_cast<int>(std::ranges::find(list, item) - list.begin());
}

}  // namespace

Ref<Transform> Transform::GetParent() const {
  return mPlacement->parent != nullptr ? &mPlacement->parent->GetTransform() : nullptr;
}

Transform& Transform::GetRoot() const {
  const GameObject* root = &GetGameObject();
  while (root->mPlacement->parent != nullptr) {
    root = root->mPlacement->parent;
  }
  return root->GetTransform();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  GameObject* former = mPlacement->parent;
  if (former == (parent != nullptr ? &parent->GetGameObject() : nullptr)) {
    return;
  }
  if (GetGameObject().IsDying()) {
    throw InvalidOperationException("\"{}\" is being destroyed and cannot be moved", GetName());
  }
  if (parent != nullptr) {
    CheckNewParent(*parent);
  }
  // Both are read before Link, since a stale placement would afterwards be worked out against the
  // new parent.
  const Matrix4x4 toWorld = LocalToWorld();
  const Quaternion rotation = GetRotation();
  Link(parent);
  if (worldPositionStays) {
    KeepWorldPlacement(toWorld, rotation);
  }
  MarkWorldStale();
  Current().OnReparented(worldPositionStays);
  NotifyParentChanged();
  if (former != nullptr) {
    former->GetTransform().NotifyChildrenChanged();
  }
  if (parent != nullptr) {
    parent->NotifyChildrenChanged();
  }
  GetGameObject().RefreshActivity();
}

void Transform::CheckNewParent(const Transform& parent) const {
  if (parent.GetGameObject().IsDying()) {
    throw InvalidOperationException("\"{}\" is being destroyed and takes no child",
                                    parent.GetName());
  }
  // IsChildOf counts a transform as its own child, so this also refuses to make it its own parent.
  if (parent.IsChildOf(*this)) {
    throw InvalidOperationException("\"{}\" cannot be put below itself", GetName());
  }
  // The sum is the depth at which the deepest moved object would end up: a parent at depth 2 and a
  // tree of height 3 give 5. Roots have depth 0, so it has to stay below the limit, which also
  // bounds the recursive walks here.
  if (parent.mPlacement->depth + Height() >= MAX_DEPTH) {
    throw InvalidOperationException("a tree of objects cannot be more than {} deep", MAX_DEPTH);
  }
}

void Transform::KeepWorldPlacement(const Matrix4x4& toWorld, Quaternion rotation) {
  const Ref<Transform> parent = GetParent();
  const Matrix4x4 local = parent ? parent->WorldToLocal() * toWorld : toWorld;
  // The rotation comes from the quaternions, not from the matrix, and is set even if the position
  // and scale below are not.
  mPlacement->rotation = parent ? Normalized(Inverse(parent->GetRotation()) * rotation) : rotation;
  const Vector3 scale = ScaleOf(local, mPlacement->rotation);
  // Below a parent of scale zero no local placement gives the old one, so the present one stays.
  if (local[3].w != 0 && IsFinite(scale) && IsFinite(local[3])) {
    mPlacement->position = local[3];
    // A scale that differs only by rounding keeps its present value, so repeated moves between
    // parents do not make it drift.
    mPlacement->scale = Approximately(scale, mPlacement->scale) ? mPlacement->scale : scale;
  }
}

void Transform::Link(Transform* parent) {
  // Asked for before Unlink, which cuts the tie to the parent or takes a root out of its scene. A
  // child that becomes a root is thus put into the scene it was in.
  Scene* scene = GetGameObject().GetScene();
  Unlink();
  if (parent != nullptr) {
    mPlacement->parent = &parent->GetGameObject();
    parent->mPlacement->children.push_back(&Current());
  } else {
    SceneManager::MoveRoot(GetGameObject(), scene);
  }
  SetDepth(parent != nullptr ? parent->mPlacement->depth + 1 : 0);
}

void Transform::Unlink() {
  if (GameObject* parent = std::exchange(mPlacement->parent, nullptr)) {
    auto& siblings = parent->mPlacement->children;
    // The search runs from the back. The base of a reverse iterator lies one past its element,
    // hence the step back: for B in [A, B, C] it is C.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &Current()).base() - 1);
  } else {
    SceneManager::MoveRoot(GetGameObject(), nullptr);
  }
}

void Transform::SetDepth(int depth) {
  // A child's depth is its parent's plus one, so an unchanged depth means that nothing below has
  // changed either.
  if (std::exchange(mPlacement->depth, depth) != depth) {
    for (Transform* child : Children()) {
      child->SetDepth(depth + 1);
    }
  }
}

int Transform::Height() const {
  int below = 0;
  for (const Transform* child : Children()) {
    below = std::max(below, child->Height());
  }
  return below + 1;
}

void Transform::NotifyParentChanged() {
  GetGameObject().Notify(&Component::OnTransformParentChanged);
  // The children are asked for anew in each round, because a hook may add or remove some.
  for (size_t i = 0; i < Children().size(); ++i) {
    Children()[i]->NotifyParentChanged();
  }
}

void Transform::NotifyChildrenChanged() {
  GetGameObject().Notify(&Component::OnTransformChildrenChanged);
}

Ref<Transform> Transform::Find(std::string_view path) const {
  if (path.empty()) {
    return &Current();
  }
  CheckStackDepth();
  const std::string_view name = path.substr(0, path.find('/'));
  // "Panel/Title" splits into "Panel" and "Title". The minimum covers the last name, which has no
  // slash after it: the rest is then empty, and the next call returns the child itself.
  const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
  if (name == "..") {
    return mPlacement->parent != nullptr ? mPlacement->parent->GetTransform().Find(rest) : nullptr;
  }
  for (const Transform* child : Children()) {
    if (child->GetName() == name) {
      // Namesakes are tried in turn, unless the path climbs back to them, which would never end.
      if (Ref<Transform> found = child->Find(rest); found || rest.find("..") != rest.npos) {
        return found;
      }
    }
  }
  return nullptr;
}

// Walks up from this object, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  const GameObject* object = &GetGameObject();
  while (object != nullptr && object != &ancestor.GetGameObject()) {
    object = object->mPlacement->parent;
  }
  return object != nullptr;
}

int Transform::GetSiblingIndex() const {
  if (const GameObject* parent = mPlacement->parent) {
    return IndexOf(parent->mPlacement->children, &Current());
  }
  const Scene* scene = GetGameObject().mScene;
  return scene != nullptr ? IndexOf(scene->roots, &GetGameObject()) : 0;
}

void Transform::SetSiblingIndex(int index) {
  if (GameObject* parent = mPlacement->parent) {
    auto& siblings = parent->mPlacement->children;
    // Looks at who holds the wanted place now, the last one for an index out of range, as in
    // MoveWithin. If that is this transform, nothing moves and no hook runs.
    if ((InRange(siblings, index) ? At(siblings, index) : siblings.back()) != &Current()) {
      MoveWithin(siblings, &Current(), index);
      parent->GetTransform().NotifyChildrenChanged();
    }
  } else if (Scene* scene = GetGameObject().mScene) {
    MoveWithin(scene->roots, &GetGameObject(), index);
  }
}

// Differs from SetLocalPosition in that OnLocalPositionSet is not called. A position that is not
// finite is ignored.
void Transform::StoreLocalPosition(Vector3 position) {
  if (IsFinite(position) && std::exchange(mPlacement->position, position) != position) {
    MarkWorldStale();
  }
}

void Transform::SetLocalPosition(Vector3 position) {
  if (IsFinite(position) && position != mPlacement->position) {
    StoreLocalPosition(position);
    Current().OnLocalPositionSet();
  }
}

void Transform::SetLocalRotation(Quaternion rotation) {
  if (rotation != mPlacement->rotation &&
      IsFinite(Vector4(rotation.x, rotation.y, rotation.z, rotation.w))) {
    rotation = Normalized(rotation);
    // Compared again after normalizing: with (0, 0, 0, 1) stored, (0, 0, 0, 2) turns out to be the
    // same rotation and marks nothing.
    if (std::exchange(mPlacement->rotation, rotation) != rotation) {
      MarkWorldStale();
    }
  }
}

void Transform::SetLocalScale(Vector3 scale) {
  if (IsFinite(scale) && std::exchange(mPlacement->scale, scale) != scale) {
    MarkWorldStale();
  }
}

// Everything below a stale placement is stale already. A move is announced once: until the world
// placement is read, or a watcher listens again.
void Transform::MarkWorldStale() {
  // The announcement comes before the test for staleness, because ListenForMoveAgainst can make a
  // transform listen again while it is still stale. The flag is set before the hook runs, so a
  // further move made by the hook is not announced again.
  if (mPlacement->isWatched && !std::exchange(mPlacement->moveIsAnnounced, true)) {
    if (Component* watcher = mPlacement->watcher; watcher != nullptr && !watcher->IsDying()) {
      LogExceptions([watcher] { watcher->OnTransformChanged(); });
    } else {
      GetGameObject().Notify(&Component::OnTransformChanged);
    }
  }
  if (std::exchange(mPlacement->worldIsStale, true)) {
    return;
  }
  for (Transform* child : Children()) {
    child->MarkWorldStale();
  }
}

// Working out a placement first brings every ancestor up to date, so a fresh transform never lies
// below a stale one. MarkWorldStale relies on this when it stops at a stale transform.
const Matrix4x4& Transform::LocalToWorld() const {
  Placement& place = *mPlacement;
  if (place.worldIsStale) {
    const GameObject* parent = place.parent;
    if (parent != nullptr && place.rotation == Quaternion() && place.scale == Vector3(1)) {
      // Most objects of a UI are only moved against their parents: that takes a column.
      const Matrix4x4& above = parent->GetTransform().LocalToWorld();
      place.toWorld = above;
      // Only the origin differs from the parent's matrix: below a parent at (10, 0, 0) with scale
      // 2, a position of (3, 0, 0) lands at (16, 0, 0).
      place.toWorld[3] = above * Vector4(place.position, 1);
      place.worldRotation = parent->mPlacement->worldRotation;
    } else {
      place.toWorld = Compose(place.position, place.rotation, place.scale);
      place.worldRotation = place.rotation;
      if (parent != nullptr) {
        place.toWorld = parent->GetTransform().LocalToWorld() * place.toWorld;
        // The parent's rotation may be read directly only because the line above has just
        // refreshed it.
        place.worldRotation = parent->mPlacement->worldRotation * place.rotation;
      }
    }
    place.worldIsStale = false;
    place.moveIsAnnounced = false;
  }
  return place.toWorld;
}

// A stale transform between this one and the ancestor would not hear its own next move, being
// stale already, nor pass it down: so only a child of the ancestor is spared the read.
void Transform::ListenForMoveAgainst(const Transform& ancestor) const {
  if (mPlacement->parent == &ancestor.GetGameObject()) {
    mPlacement->moveIsAnnounced = false;
  } else {
    LocalToWorld();
  }
}

Matrix4x4 Transform::WorldToLocal() const {
  return Inverse(LocalToWorld());
}

Quaternion Transform::GetRotation() const {
  // Called for its effect on the cache, which holds the rotation too.
  LocalToWorld();
  return mPlacement->worldRotation;
}

Vector3 Transform::GetLossyScale() const {
  return ScaleOf(LocalToWorld(), GetRotation());
}

// Undoes the placements from the root down, each in the order position, rotation, scale: with a
// position of (10, 0, 0) and a scale of 2, (16, 0, 0) becomes (3, 0, 0). Dividing axis by axis
// instead of inverting a matrix gives 0 along an axis of scale zero.
Vector3 Transform::InverseTransformPoint(Vector3 point) const {
  if (const GameObject* parent = mPlacement->parent) {
    point = parent->GetTransform().InverseTransformPoint(point);
  }
  const Vector3 turned = Inverse(mPlacement->rotation) * (point - mPlacement->position);
  const Vector3& scale = mPlacement->scale;
  return {DivideOrZero(turned.x, scale.x), DivideOrZero(turned.y, scale.y),
          DivideOrZero(turned.z, scale.z)};
}

void Transform::SetPosition(Vector3 position) {
  const GameObject* parent = mPlacement->parent;
  if (parent == nullptr) {
    // Setting the present world position again is skipped, as the way back through the parents
    // could change the local one by rounding.
    SetLocalPosition(position);
  } else if (position != GetPosition()) {
    SetLocalPosition(parent->GetTransform().InverseTransformPoint(position));
  }
}

void Transform::SetRotation(Quaternion rotation) {
  const GameObject* parent = mPlacement->parent;
  SetLocalRotation(parent ? Inverse(parent->GetTransform().GetRotation()) * rotation : rotation);
}

void Transform::Translate(Vector3 offset, Space space) {
  SetPosition(GetPosition() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 degrees, Space space) {
  if (space == Space::Self) {
    // A turn about the object's own axes is multiplied on the right, one about the world's axes on
    // the left.
    SetLocalRotation(GetLocalRotation() * FromEuler(degrees));
  } else {
    SetRotation(FromEuler(degrees) * GetRotation());
  }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  const Quaternion turn = AngleAxis(degrees, axis);
  // The position swings around the point first: a quarter turn about z through the origin takes
  // (1, 0, 0) to (0, 1, 0). The same turn is then applied to the rotation.
  SetPosition(point + turn * (GetPosition() - point));
  SetRotation(turn * GetRotation());
}

void Transform::LookAt(Vector3 point, Vector3 up) {
  // A point at the transform's own position gives no direction, so the rotation stays.
  if (const Vector3 direction = Normalized(point - GetPosition()); direction != Vector3(0)) {
    SetRotation(LookRotation(direction, up));
  }
}

}  // namespace gannet
