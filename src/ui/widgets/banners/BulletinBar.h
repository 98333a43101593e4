#pragma once

#include "ui/widgets/banners/PagedBar.h"

namespace gannet {

// A notice bar for any number of items. Its pages stay in place, and after each step the listener
// fills all of them anew.
class BulletinBar final : public PagedBar {
public:
  // Raises when there are too few marks.
  void InitDataCount(int count);

private:
  void Awake() override;
  Slide SlideBy(float distance) const override;
  void FinishStep(bool forward) override;
  void FinishDrag(float direction) override;

  void Initialize();
  int WrapIndex(int index) const;
  void Refresh();
};

}  // namespace gannet
