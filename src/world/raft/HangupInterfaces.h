#pragma once

#include "platform/base/Math.h"

namespace gannet {

// Something of the idle raft scene that has a place.
class IHangupInteractionObject {
public:
  // The squared distance that the latest query measured.
  virtual float GetSortValue() const = 0;
  virtual void SetSortValue(float value) = 0;
  virtual int GetObjType() const = 0;
  // In world space.
  virtual Vector3 GetPosition() const = 0;
  virtual void SetPosition(Vector3 position) = 0;

protected:
  ~IHangupInteractionObject() = default;
};

// A member of the crew, as the manager sees it.
class IHangupActor : public IHangupInteractionObject {
public:
  virtual float GetViewDistance() const = 0;
  virtual float GetSqrViewDistance() const = 0;
  virtual bool IsActive() const = 0;
  virtual void OnLateUpdate(float dtTime, float unscaleDtTime) = 0;

protected:
  ~IHangupActor() = default;
};

}  // namespace gannet
