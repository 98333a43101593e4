#pragma once

#include "ui/widgets/looks/SubtreeSwitch.h"

namespace gannet {

class Graphic;
class Material;
class Text;
class TextOutline;

// Turns a subtree grey and back: graphics by a material, outlined texts through their outline. It
// collects the subtree once, so graphics that come later are not covered.
class GrayInChildren : public SubtreeSwitch {
public:
  void Init();
  void SetGray(bool gray);

  Ref<Material> mMat;

  // What `Init` has collected, and the state. Copies carry them.
  std::vector<Ref<Graphic>> _graphics;
  std::vector<Ref<Text>> _texts;
  std::vector<Ref<TextOutline>> _txtOutlines;  // one for each text
  std::vector<Ref<GrayInChildren>> grayInChildrenList;
  bool _isint = false;
  bool _gray = false;

protected:
  void Awake() override { Init(); }
  void OnDestroy() override;

private:
  void FindOutlines();
  void Apply(bool gray) const;
};

}  // namespace gannet
