#pragma once

#include <memory>
#include <vector>

#include "skills/math/Vector.h"

namespace gannet::skills {

// A polyline evaluated by arc length, from time 0 at its first point to 1 at its last. Its points
// come from one process-wide pool without a lock, so that cutting and extending a line every frame
// allocates nothing; use all polylines from one thread.
class LinearInterpolationVector3 {
public:
  struct vector3KeyFrame {
    float time = 0;
    // Unit direction and distance to the next point.
    Vector3 dir;
    Vector3 pos;
    float length = 0;
  };
  using FramePtr = std::unique_ptr<vector3KeyFrame>;

  // A recycled point keeps its old values.
  static FramePtr createFrame();
  static void deleteFrame(FramePtr key);

  void add(Vector3 pos);
  // Drops the part before `time`.
  void cut(float time);
  void clear();
  Vector3 evaluate(float time);

  // Null outside the line; valid until the line is cut or cleared.
  const vector3KeyFrame* getFrame(int index) const;
  const vector3KeyFrame* lastFrame() const {
    return vectorList.empty() ? nullptr : vectorList.back().get();
  }
  float TotoleLength() const { return totoleLength; }

  // What the last evaluation found.
  Vector3 curPos;
  int curIndex = 0;
  float lastTime = 0;

private:
  void recycleFront(size_t count);
  void calculateLengthAndTime();

  // Oldest first.
  static inline std::vector<FramePtr> cachedKeyFrame;

  std::vector<FramePtr> vectorList;
  float totoleLength = 0;
};

}  // namespace gannet::skills
