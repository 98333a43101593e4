#pragma once

#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/UIBehaviour.h"

namespace gannet {

// A marquee: runs those of its children through its rectangle that do not fit into it.
class AutoScrollRect final : public UIBehaviour {
public:
  enum class MoverDir { horizontal = 1, vertical = 2 };

  MoverDir moveDir = MoverDir::horizontal;
  float speed = 10;   // units a second; 0 or less stops it
  float offset = 50;  // the room behind a line

  // Has the lines measured again, as is needed after a text has changed.
  void RestComponentState();

private:
  void OnEnable() override { RestComponentState(); }
  void Update() override;

  Task Measure();
  void AlignLines();
  void SizeLines();
  Vector2 SizeOf(const RectTransform& line) const;
  void MoveLine(RectTransform& line, Vector2 size, float distance) const;

  std::vector<Ref<RectTransform>> content;
  std::vector<Vector2> boundList;  // the size of each line
  Vector2 min{0};
  Vector2 max{0};
  bool flag = false;    // the lines are measured
  bool isInit = false;  // measuring has begun
  Task mMeasuring;
};

}  // namespace gannet
