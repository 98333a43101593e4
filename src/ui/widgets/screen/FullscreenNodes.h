#pragma once

#include "platform/scene/Behaviour.h"

// Small components that fit their node to the screen and its notch once, when they start.
namespace gannet {

// Its top reaches into the notch.
class FullscreenNode : public Behaviour {
protected:
  void Start() override;
};

// A backdrop that overhangs every edge.
class AlphaBackground : public FullscreenNode {
public:
  // Of the image and the raw image on its object.
  void SetAlpha(float alpha);

protected:
  void Start() override;
};

// Its top grows by the notch.
class FullscreenTopNode : public Behaviour {
public:
  void TestSet();

protected:
  void Start() override { TestSet(); }
};

// Moves up by a multiple of the notch.
class FullscreenOffsetNode : public Behaviour {
public:
  float offsetPer = 1;

protected:
  void Start() override;
};

// Scales a unit-sized node to the design area, stretched to the screen's proportion.
class FullscreenScale : public Behaviour {
protected:
  void Start() override;
};

// Enlarges a skeletal picture on screens that are longer than it.
class FullscreenSpine : public Behaviour {
public:
  float textureWidth = 720;
  float textureHeight = 1440;
  bool ignoreHair = false;

  // Taken at creation.
  Vector3 srcScale{1};
  float srcRatio = 0;

protected:
  void Awake() override;
  void Start() override;
};

// Keeps the portrait design size in the middle of wider screens.
class AdapterCanvas : public Behaviour {
protected:
  void Start() override;
};

}  // namespace gannet
