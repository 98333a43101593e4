/*
 * Keeps a polyline whose points carry times in proportion to the length covered, so that evaluate
 * moves at constant speed. Points are drawn from the shared pool by add and go back to it through
 * recycleFront. Both add and cut finish with calculateLengthAndTime, because evaluate and the next
 * cut rely on its times and total.
 */
#include "skills/curves/LinearInterpolationVector3.h"

namespace gannet::skills {

LinearInterpolationVector3::FramePtr LinearInterpolationVector3::createFrame() {
  if (cachedKeyFrame.empty()) {
    return std::make_unique<vector3KeyFrame>();
  }
  FramePtr key = std::move(cachedKeyFrame.front());
  cachedKeyFrame.erase(cachedKeyFrame.begin());
  return key;
}

void LinearInterpolationVector3::deleteFrame(FramePtr key) {
  if (key) {
    cachedKeyFrame.push_back(std::move(key));
  }
}

void LinearInterpolationVector3::add(Vector3 pos) {
  FramePtr point = createFrame();
  *point = {.time = vectorList.empty() ? 0.0f : 1.0f, .dir = {}, .pos = pos, .length = 0};
  if (!vectorList.empty()) {
    vector3KeyFrame& last = *vectorList.back();
    last.length = (pos - last.pos).magnitude();
    last.dir = (pos - last.pos).normalized();
  }
  vectorList.push_back(std::move(point));
  calculateLengthAndTime();
}

void LinearInterpolationVector3::cut(float time) {
  if (!(time > 0) || vectorList.size() < 2) {
    return;
  }
  size_t kept = vectorList.size() - 1;
  if (time < 1) {
    kept = 0;
    // This ends within the list, since the last point's time is 1 and the cut is below it.
    while (vectorList[kept + 1]->time < time) {
      ++kept;
    }
    vector3KeyFrame& first = *vectorList[kept];
    // Needs the total from before the cut. With lengths 1 and 3, cut(0.5) starts from the middle
    // point at time 0.25, moves it 0.25 * 4 = 1 along and leaves a length of 2.
    const float distance = (time - first.time) * totoleLength;
    first.pos = first.pos + first.dir * distance;
    first.length -= distance;
  }
  recycleFront(kept);
  vectorList.front()->time = 0;
  calculateLengthAndTime();
}

void LinearInterpolationVector3::clear() {
  recycleFront(vectorList.size());
  totoleLength = 0;
  curIndex = 0;
}

Vector3 LinearInterpolationVector3::evaluate(float time) {
  if (vectorList.empty()) {
    return {};
  }
  const int last = static_cast<int>(vectorList.size()) - 1;
  if (time <= 0 || time >= 1) {
    curIndex = time <= 0 ? 0 : last;
    curPos = vectorList[curIndex]->pos;
  } else {
    // Searched from the end, so that the last of several points with the same time wins. The first
    // point has time 0, so one is found.
    for (int i = last; i >= 0; --i) {
      const vector3KeyFrame& point = *vectorList[i];
      if (point.time <= time) {
        curIndex = i;
        curPos = point.pos + point.dir * ((time - point.time) * totoleLength);
        break;
      }
    }
  }
  lastTime = time;
  return curPos;
}

const LinearInterpolationVector3::vector3KeyFrame* LinearInterpolationVector3::getFrame(
    int index) const {
  return index >= 0 && index < std::ssize(vectorList) ? vectorList[index].get() : nullptr;
}

void LinearInterpolationVector3::recycleFront(size_t count) {
  for (size_t i = 0; i < count; ++i) {
    deleteFrame(std::move(vectorList[i]));
  }
  vectorList.erase(vectorList.begin(), vectorList.begin() + count);
}

void LinearInterpolationVector3::calculateLengthAndTime() {
  totoleLength = 0;
  for (const FramePtr& point : vectorList) {
    totoleLength += point->length;
  }
  // Works back from the last point, whose time stays 1, as the first stays 0: with lengths 1 and 3
  // the middle point gets 1 - 3 / 4 = 0.25.
  float time = 1;
  for (auto i = std::ssize(vectorList) - 2; i >= 1; --i) {
    // A line without length stays at its first point.
    if (totoleLength > 0) {
      time -= vectorList[i]->length / totoleLength;
    }
    vectorList[i]->time = time;
  }
}

}  // namespace gannet::skills
