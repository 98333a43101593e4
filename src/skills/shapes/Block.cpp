/*
 * Computes overlap, server text and preview outlines for circles, rectangles and sectors. Overlap
 * tests are written from the view of the other shape against a circle: a circle handles circles
 * itself and passes anything else on with itself as the argument. Rectangles work directly from
 * their fields, whereas a sector caches its edges. Place, or updateDatas after a direct change,
 * must therefore run before a sector is tested or drawn.
 */
#include "skills/shapes/Block.h"

#include <fmt/core.h>

#include "platform/base/Scalar.h"
#include "skills/math/Quaternion.h"

namespace gannet::skills {

namespace {

// Tests the real type and not GetBlockType, since a default-built plain Block also carries the
// _Circle tag.
const CircleBlock* AsCircle(const Block& block) {
  return dynamic_cast<const CircleBlock*>(&block);
}

// Exported data depends on the product being rounded to single precision before it is truncated.
int Thousandths(float length) {
  return Truncate(length * 1000);
}

// Joins `points` points around `centre`; the last lies one step short of `degrees`.
void AddArc(std::vector<Block::Segment>& outline, Vector3 centre, Vector3 start, float radius,
            float degrees, int points) {
  // `start` must have length one for the points to lie at `radius`. Negative degrees turn the
  // other way.
  const auto pointAt = [&](int i) {
    return centre + Quaternion::Euler(0, degrees * i / points, 0) * start * radius;
  };
  // Gives one segment fewer than there are points: 360 degrees with 200 points makes 199 segments
  // of 1.8 degrees.
  for (int i = 1; i < points; ++i) {
    outline.push_back({pointAt(i - 1), pointAt(i)});
  }
}

}  // namespace

void Block::Place(Vector3 position, Vector3 forward) {
  startPos = position;
  SetForward(forward);
  // Last, because a sector derives its edges from both the position and the facing.
  updateDatas();
}

void Block::draw(DrawUtility::ColorIndex color) const {
  for (const Segment& segment : Outline()) {
    DrawUtility::drawLine(segment.from, segment.to, color);
  }
}

bool CircleBlock::intersectOther(const Block& a) const {
  if (const CircleBlock* circle = AsCircle(a)) {
    return Vector3::Distance(circle->startPos, startPos) < radius + circle->radius;
  }
  // This cannot bounce back and forth: the rectangle and the sector find a circle in the argument
  // and answer themselves.
  return a.intersectOther(*this);
}

std::string CircleBlock::getServerData(int selectType) const {
  // Doubled braces are fmt's escape for single ones. Radius 2.5 and type 1 give
  // "{circle,[2500,1]}".
  return fmt::format("{{circle,[{},{}]}}", Thousandths(radius), selectType);
}

std::vector<Block::Segment> CircleBlock::Outline() const {
  std::vector<Segment> outline;
  AddArc(outline, startPos, Vector3::forward, radius, 360, 200);
  return outline;
}

bool RectBlock::intersectOther(const Block& a) const {
  const CircleBlock* circle = AsCircle(a);
  if (!circle) {
    return false;
  }
  const Vector3 offset = circle->startPos - startPos;
  const Vector3 side = Vector3::Cross(GetForward(), Vector3::up);
  // Projects the offset on both axes and widens each half extent by the radius: with halfWidth 2
  // and radius 1, a sideways offset of 2.9 is still within reach. Touching counts, and height has
  // no effect because both axes are horizontal.
  return Mathf::Abs(Vector3::Dot(offset, side)) <= halfWidth + circle->radius &&
         Mathf::Abs(Vector3::Dot(offset, GetForward())) <= halfHeight + circle->radius;
}

std::string RectBlock::getServerData(int selectType) const {
  return fmt::format("{{rectangle,[{},{},{}]}}", Thousandths(halfWidth), Thousandths(halfHeight),
                     selectType);
}

std::vector<Block::Segment> RectBlock::Outline() const {
  const Vector3 side = Vector3::Cross(GetForward(), Vector3::down) * halfWidth;
  const Vector3 ahead = GetForward() * halfHeight;
  const Vector3 a = startPos - side + ahead;
  const Vector3 b = startPos + side + ahead;
  const Vector3 c = startPos + side - ahead;
  const Vector3 d = startPos - side - ahead;
  return {{a, b}, {b, c}, {c, d}, {d, a}};
}

// Needed after any change of position, facing, radius or angle; the cached edges go stale
// otherwise.
void SectorBlock::updateDatas() {
  mHalfAngle = angle * 0.5f;
  mRight = Vector3::Cross(GetForward(), Vector3::down);
  mLeftEdge = EdgeAt(-mHalfAngle);
  mRightEdge = EdgeAt(mHalfAngle);
}

SectorBlock::Edge SectorBlock::EdgeAt(float degrees) const {
  const Vector3 direction = Quaternion::Euler(0, degrees, 0) * GetForward();
  return {direction, Vector3::Cross(direction, Vector3::up), startPos + direction * radius};
}

bool SectorBlock::intersectOther(const Block& a) const {
  const CircleBlock* circle = AsCircle(a);
  if (!circle) {
    return false;
  }
  const Vector3 offset = circle->startPos - startPos;
  const float distance = offset.magnitude();
  // Also keeps a zero offset, which has no direction, away from the angle test.
  if (distance <= circle->radius) {
    return true;
  }
  if (distance > circle->radius + radius) {
    return false;
  }
  if (Vector3::Angle(offset, GetForward()) <= mHalfAngle) {
    return true;
  }
  // The edge on the centre's own side is the nearer one, so the other needs no test.
  const Edge& edge = Vector3::Dot(offset, mRight) >= 0 ? mRightEdge : mLeftEdge;
  if (Vector3::Distance(edge.end, circle->startPos) <= circle->radius) {
    return true;
  }
  // The edge is a segment: its line goes on behind the apex, where nothing is hit.
  const float along = Vector3::Dot(offset, edge.direction);
  return Mathf::Abs(Vector3::Dot(offset, edge.normal)) <= circle->radius && along >= 0 &&
         along < radius;
}

std::string SectorBlock::getServerData(int selectType) const {
  // The angle is sent in whole degrees and not in thousandths: 90.7 becomes 90.
  return fmt::format("{{sector,[{},{},{}]}}", Thousandths(radius), Truncate(angle), selectType);
}

std::vector<Block::Segment> SectorBlock::Outline() const {
  std::vector<Segment> outline;
  // Two arcs run outwards from the facing, one to each side, and the cached edges close the shape
  // at the apex.
  AddArc(outline, startPos, GetForward(), radius, angle * 0.5f, 100);
  AddArc(outline, startPos, GetForward(), radius, -angle * 0.5f, 100);
  outline.push_back({mLeftEdge.end, startPos});
  outline.push_back({mRightEdge.end, startPos});
  return outline;
}

}  // namespace gannet::skills
