#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/types/Object.h"
#include "skills/editor/DrawUtility.h"
#include "skills/math/Vector.h"

namespace gannet::skills {

// A flat region in which a skill looks for targets. Owned by the area, snapshot point or player
// that places it. Overlap is defined only where one of the two shapes is a circle.
class Block : public Bindable {
public:
  enum class BlockType { _Circle, _Rect, _Sector };

  struct Segment {
    Vector3 from;
    Vector3 to;
  };

  Block() = default;

  BlockType GetBlockType() const { return mBlockType; }

  // The facing is always horizontal, and of length one or zero.
  Vector3 GetForward() const { return mForward; }
  void SetForward(Vector3 forward) { mForward = Vector3(forward.x, 0, forward.z).normalized(); }

  // Sets the position and the facing, and updates what depends on them.
  void Place(Vector3 position, Vector3 forward);

  virtual bool intersectOther(const Block&) const { return false; }
  // To be called after the placement or the size has changed.
  virtual void updateDatas() {}
  // Copies the size but not the placement.
  virtual std::shared_ptr<Block> clone() const { return nullptr; }
  // The term that describes this shape to the server, with lengths in thousandths.
  virtual std::string getServerData(int /*selectType*/) const { return "0"; }
  virtual Vector3 getRandomPosition() const { return {}; }

  virtual std::vector<Segment> Outline() const { return {}; }
  void draw(DrawUtility::ColorIndex color) const;

  // The centre, or the apex of a sector.
  Vector3 startPos;

protected:
  explicit Block(BlockType type) : mBlockType(type) {}

private:
  BlockType mBlockType = BlockType::_Circle;
  Vector3 mForward;
};

class CircleBlock : public Block {
public:
  explicit CircleBlock(float radius = 0) : Block(BlockType::_Circle), radius(radius) {}

  void ChangeRadius(float r) { radius = r; }

  // Circles that only touch do not overlap.
  bool intersectOther(const Block& a) const override;
  std::shared_ptr<Block> clone() const override { return std::make_shared<CircleBlock>(radius); }
  std::string getServerData(int selectType) const override;
  std::vector<Segment> Outline() const override;

  float radius;
};

class RectBlock : public Block {
public:
  explicit RectBlock(float halfWidth = 0, float halfHeight = 0)
      : Block(BlockType::_Rect), halfWidth(halfWidth), halfHeight(halfHeight) {}

  // A circle counts as its bounding square.
  bool intersectOther(const Block& a) const override;
  std::shared_ptr<Block> clone() const override {
    return std::make_shared<RectBlock>(halfWidth, halfHeight);
  }
  std::string getServerData(int selectType) const override;
  std::vector<Segment> Outline() const override;

  // Across and along the facing.
  float halfWidth;
  float halfHeight;
};

class SectorBlock : public Block {
public:
  explicit SectorBlock(float radius = 0, float angle = 0)
      : Block(BlockType::_Sector), radius(radius), angle(angle) {}

  void updateDatas() override;
  bool intersectOther(const Block& a) const override;
  std::shared_ptr<Block> clone() const override {
    return std::make_shared<SectorBlock>(radius, angle);
  }
  std::string getServerData(int selectType) const override;
  std::vector<Segment> Outline() const override;

  float radius;
  // The full opening, in degrees.
  float angle;

private:
  struct Edge {
    Vector3 direction;
    Vector3 normal;
    Vector3 end;
  };

  Edge EdgeAt(float degrees) const;

  Edge mLeftEdge;
  Edge mRightEdge;
  Vector3 mRight;
  float mHalfAngle = 0;
};

}  // namespace gannet::skills
