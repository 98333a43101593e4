#pragma once

#include "platform/base/OrderedMap.h"
#include "resources/pools/XResObject.h"

namespace gannet {

class XSkinControl;

// A pooled character model. It works through the material controller on its object, which it resets
// whenever it goes back to its pool.
class CharacterObject : public XResObject {
public:
  static int _SRC_Color_ID;
  static int _DST_Color_ID;
  static int _SRC_Alpha_ID;
  static int _DST_Alpha_ID;
  static const int AmbientFactorId;

  int mainLayer = -1;  // for scripts

  // Blend-factor codes. Until the controller is known they wait for the start.
  void SetAdditiveShaderBlend(int src_color, int dst_color, int src_alpha, int dst_alpha);

  void OnRelease() override;
  void UseForUI(float ambientFactor) override;

  // Also shows the pooled objects below it for a positive value, and hides them for any other. It
  // knows those that were there at its first call.
  void SetBlack(float v) override;

  // Of the plain effect objects that `SetBlack` knows.
  void SetChildEffectObjectSpeed(float speed);

protected:
  void Start() override;

private:
  XSkinControl* FindSkinControl();
  void ApplyCachedProperties();
  bool IsAttached(const XResObject* child) const;

  Ref<XSkinControl> skinControl;
  OrderedMap<int, float> cachedMatProp;
  std::vector<Ref<XResObject>> children;
};

}  // namespace gannet
