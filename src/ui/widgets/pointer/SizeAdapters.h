#pragma once

#include "platform/ui/canvas/UIBehaviour.h"

namespace gannet {

class Graphic;

// Keeps a frame around a graphic, whose changes it hears of while it is enabled.
class SizeAdapter : public UIBehaviour {
public:
  // Does now what the next update would do after a change.
  void UpdateImmediate();

  Ref<Graphic> graphic;
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
  bool setMinSize = false;
  float minWidth = 100;
  float minHeight = 100;

protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Vector2 FrameSize(const RectTransform& inner) const;
  virtual void OnGraphicChanged() { childSizeChange = true; }

private:
  virtual void ApplyChange() = 0;

  Ref<Graphic> mHeard;
  bool childSizeChange = false;
};

// On the graphic: it sizes the parent in the next update.
class ParentAdaptionSelf : public SizeAdapter {
protected:
  void Awake() override;

private:
  void ApplyChange() override;
};

// On the frame: it sizes itself at once, and has its layout rebuilt after the next update.
class SelfAdaptionContent : public SizeAdapter {
public:
  bool changeGraphicPos = true;  // also places the graphic inside the margins

protected:
  void OnGraphicChanged() override;

private:
  void ApplyChange() override;

  bool mIsAdapting = false;
};

}  // namespace gannet
