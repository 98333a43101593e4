#pragma once

#include "platform/anim/skeleton/Skeleton.h"
#include "platform/anim/skeleton/SkeletonDataAsset.h"
#include "platform/anim/skeleton/SkeletonState.h"
#include "platform/render/meshes/Vertex.h"

namespace gannet {

// What the two components that show a 2D skeleton, SkeletonAnimation and SkeletonGraphic, have in
// common. It owns the pose and the tracks, and makes them when they are first asked for.
class SkeletonHost {
public:
  virtual ~SkeletonHost() = default;

  bool loop = false;  // for `SetAnimationName`
  float timeScale = 1;

  Ref<SkeletonDataAsset> GetSkeletonDataAsset() const { return mAsset; }
  void SetSkeletonDataAsset(SkeletonDataAsset* asset);

  // Null without an asset. They are valid until the next call that can reach Lua.
  Skeleton* GetSkeleton();
  SkeletonState* GetAnimationState();

  // Null when there is none.
  const SkeletonClip* FindAnimation(std::string_view name);

  // The animation that track 0 starts with. Setting it starts that one, and an empty or unknown
  // name empties the track.
  const std::string& GetAnimationName() const { return mAnimationName; }
  void SetAnimationName(std::string_view name);

  // Makes pose and tracks; with `overwrite`, anew.
  void Initialize(bool overwrite);
  // Clears the tracks and goes back to the set-up pose.
  void ClearState();
  // Moves the tracks on and shows the pose. Each frame does it; 0 only shows.
  void Advance(float deltaTime);

  // In the component's local space.
  virtual float UnitsPerPixel() const { return 1; }

protected:
  virtual void OnSkeletonCreated() {}
  virtual void OnPoseChanged() = 0;

  // Four for each picture, in the order of a UI quad.
  void BuildVertices(std::vector<Vertex>& vertices) const;

private:
  void StartNamedAnimation();

  Ref<SkeletonDataAsset> mAsset;
  std::optional<Skeleton> mSkeleton;
  std::optional<SkeletonState> mState;
  std::string mAnimationName;
};

}  // namespace gannet
