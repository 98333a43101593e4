#pragma once

#include "resources/bundles/XAssetRequest.h"

namespace gannet {

// The bundle handle of one asset that a node shows, and the request for the next. Whatever it takes
// it gives back exactly once.
class ResSlot {
public:
  ResSlot() = default;
  ResSlot(const ResSlot&) = delete;
  ResSlot& operator=(const ResSlot&) = delete;
  ~ResSlot();

  bool HasHandle() const { return mAbIndex >= 0; }
  int Handle() const { return mAbIndex; }

  // Takes over the caller's reference.
  void Set(int abIndex);
  // Also cancels the request.
  void Clear();

  // A copied node shows its original's asset and knows the handle, but holds no reference until it
  // adopts it. A handle that the bundle table no longer knows is then forgotten.
  void Inherit(int abIndex);
  void AdoptInherited();

  // The asset may be null.
  Ref<Object> Load(std::string_view resName, const Type& type);
  void LoadAsync(std::string_view resName, const Type& type, AsyncLoadAssetFinishCall completed);
  // For the completion. It keeps the handle of a wanted asset and gives any other back, also when
  // the slot has gone.
  static bool Complete(ResSlot* slot, int abIndex, bool isWanted);

private:
  int mAbIndex = -1;
  bool mHoldsReference = false;
  std::shared_ptr<XAssetRequest> request;
};

inline bool HasName(const Object* asset, std::string_view name) {
  return asset && asset->GetName() == name;
}

}  // namespace gannet
