#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

// A world axis. Any other number stops the treadmill that has it.
enum class MoveAxis { X, Y, Z };

// Moves an object along an axis for ever, and lays the tile that falls behind in front of it.
class LoopWorld final : public Behaviour {
public:
  Ref<GameObject> moveObject;
  // Laid out from 0 in steps of `loopTransBounds`.
  std::vector<Ref<GameObject>> loopTrans;
  float loopTransBounds = 0;
  int loopCurIndex = 0;  // the tile to move next
  int loopCount = 0;     // the tiles passed, plus one
  // The share of a tile that lies behind its reference point.
  float loopTransBoundPivot = 0.5f;
  float moveSpeed = 0;
  MoveAxis moveAxis = MoveAxis::X;

  // Kept for scripts.
  bool resetPosition = false;
  float resetValue = 0;
  float loopTime = 0;

private:
  void Start() override { loopCount = 1; }
  void Update() override;
  void LeapTile(int axis, float direction);
};

// Moves objects along an axis; one that passes a limit comes back in at the other.
class MovingWorld final : public Behaviour {
public:
  std::vector<Ref<GameObject>> moveObjects;
  Vector2 bounds;  // the lower and the upper limit
  float moveSpeed = 0;
  MoveAxis moveAxis = MoveAxis::X;
  bool start = true;  // kept for scenes

private:
  void Update() override;
};

// Takes an object round a circle that passes through its own position, and lays the tile that falls
// behind in front of it. Angles are degrees about the world's up axis.
class CircleLoopWorld final : public Behaviour {
public:
  static constexpr float CirclePai = 3.1415927f;

  Ref<GameObject> moveObject;
  std::vector<Ref<GameObject>> loopTrans;
  float loopTransAngle = 0;  // between tiles
  float circle_radius = 0;
  float speed = 0;
  bool isChange = false;  // lays the tiles out again in the next frame
  bool lockMoveObject_Y = false;
  float startAngle = 0;  // the object's

private:
  void Start() override;
  void Update() override;
  void LayOutTiles();
  void LeapTile();
  void PlaceTile(int index, int slot);
  void Place(Transform& transform, float angle, float height) const;

  Vector3 center;
  float currentAngle = 0;  // at which the next tile leaps
  int loopCurTransIndex = 0;
  int loopNextIndex = 0;
};

}  // namespace gannet
