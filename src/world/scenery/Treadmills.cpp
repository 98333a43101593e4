/*
 * Moves scenery without end, by frame time. LoopWorld and CircleLoopWorld move one object and, at
 * set marks, lay the rearmost tile in front, so a short list of tiles keeps going round;
 * MovingWorld wraps its objects between two limits.
 */
#include "world/scenery/Treadmills.h"

#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace gannet {
namespace {

constexpr float FULL_TURN = 360;

bool IsAxis(MoveAxis axis) {
  return axis >= MoveAxis::X && axis <= MoveAxis::Z;
}

Transform* TileAt(const std::vector<Ref<GameObject>>& tiles, int index) {
  return InRange(tiles, index) && At(tiles, index) ? &At(tiles, index)->GetTransform() : nullptr;
}

int NextIndex(const std::vector<Ref<GameObject>>& tiles, int index) {
  // The sum is made in long long, so the largest int cannot overflow before the range check.
  return InRange(tiles, index + 1LL) ? index + 1 : 0;
}

}  // namespace

void LoopWorld::Update() {
  if (!moveObject || !IsAxis(moveAxis)) {
    return;
  }
  const int axis = static_cast<int>(moveAxis);
  Vector3 position = moveObject->GetTransform().GetPosition();
  position[axis] += moveSpeed * Time::DeltaTime();
  const float direction = moveSpeed > 0 ? 1 : -1;
  // With a bound of 10, a pivot of 0.5 and a count of 1 the edge is 5; after that leap it is 15.
  const float edge =
      loopTransBounds * static_cast<float>(loopCount) - loopTransBounds * loopTransBoundPivot;
  if (position[axis] * direction >= edge) {
    LeapTile(axis, direction);
  }
  moveObject->GetTransform().SetPosition(position);
}

void LoopWorld::LeapTile(int axis, float direction) {
  loopCount = WrapAdd(loopCount, 1);
  if (Transform* tile = TileAt(loopTrans, loopCurIndex)) {
    Vector3 position = tile->GetPosition();
    // Uses the count already raised above: the first leap, with a bound of 10, goes to 10 * (2 +
    // 1) = 30, next after tiles at 0, 10 and 20.
    position[axis] = direction * loopTransBounds * (static_cast<float>(loopCount) + 1);
    tile->SetPosition(position);
  }
  loopCurIndex = NextIndex(loopTrans, loopCurIndex);
}

void MovingWorld::Update() {
  if (!IsAxis(moveAxis)) {
    return;
  }
  for (const Ref<GameObject>& object : moveObjects) {
    if (!object) {
      continue;
    }
    Vector3 position = object->GetTransform().GetPosition();
    float& along = position[static_cast<int>(moveAxis)];
    along += moveSpeed * Time::DeltaTime();
    if (moveSpeed > 0 ? along > bounds.y : along < bounds.x) {
      along = moveSpeed > 0 ? bounds.x : bounds.y;
    }
    object->GetTransform().SetPosition(position);
  }
}

void CircleLoopWorld::Start() {
  // Puts the object's present position at angle 0 of the circle.
  center = GetTransform().GetPosition() - RIGHT * circle_radius;
  loopCurTransIndex = 0;
  // The tiles fill slots 0 to size - 1, so the first leap goes to slot size.
  loopNextIndex = static_cast<int>(loopTrans.size());
  currentAngle = loopTransAngle;
  LayOutTiles();
}

void CircleLoopWorld::Update() {
  if (std::exchange(isChange, false)) {
    LayOutTiles();
  }
  if (!moveObject) {
    return;
  }
  startAngle += speed * Time::DeltaTime();
  if (startAngle >= FULL_TURN) {
    startAngle -= FULL_TURN;
    // Both angles drop by a turn together: 361 and 360 become 1 and 0, so the tile due at 360
    // still leaps below.
    currentAngle -= currentAngle >= FULL_TURN ? FULL_TURN : 0;
  }
  if (currentAngle <= startAngle) {
    LeapTile();
  }
  Transform& moved = moveObject->GetTransform();
  Place(moved, startAngle, lockMoveObject_Y ? moved.GetPosition().y : center.y);
}

void CircleLoopWorld::LayOutTiles() {
  for (int i = 0; InRange(loopTrans, i); ++i) {
    PlaceTile(i, i);
  }
}

void CircleLoopWorld::LeapTile() {
  currentAngle += loopTransAngle;
  PlaceTile(loopCurTransIndex, loopNextIndex);
  loopCurTransIndex = NextIndex(loopTrans, loopCurTransIndex);
  loopNextIndex = WrapAdd(loopNextIndex, 1);
}

void CircleLoopWorld::PlaceTile(int index, int slot) {
  if (Transform* tile = TileAt(loopTrans, index)) {
    // Half a step back: with 30 degrees between tiles, slot 0 lies at -15 and slot 1 at 15. Slot
    // 12 at 345 is the same spot as slot 0, so slot numbers may run past a full turn.
    Place(*tile, loopTransAngle * static_cast<float>(slot) - loopTransAngle / 2, center.y);
  }
}

void CircleLoopWorld::Place(Transform& transform, float angle, float height) const {
  const Quaternion turn = AngleAxis(angle, UP);
  const Vector3 position = center + turn * RIGHT * circle_radius;
  transform.SetPosition({position.x, height, position.z});
  transform.SetRotation(turn);
}

}  // namespace gannet
