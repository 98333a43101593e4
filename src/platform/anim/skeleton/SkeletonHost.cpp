/*
 * Ties an asset to a pose and its tracks and tells the component when to redraw. Initialize builds
 * both together, so they exist or are absent as a pair. Each Advance then moves the tracks, lays
 * them on the pose and updates the world placements, in that order, and reports only a changed
 * picture.
 */
#include "platform/anim/skeleton/SkeletonHost.h"

#include "platform/base/Console.h"

namespace gannet {

void SkeletonHost::SetSkeletonDataAsset(SkeletonDataAsset* asset) {
  if (asset == mAsset.Get()) {
    return;
  }
  mAsset = asset;
  // Before the first use there is nothing to rebuild. Afterwards a null asset also gets here and
  // empties the picture.
  if (mSkeleton) {
    Initialize(true);
  }
}

Skeleton* SkeletonHost::GetSkeleton() {
  Initialize(false);
  return mSkeleton ? &*mSkeleton : nullptr;
}

SkeletonState* SkeletonHost::GetAnimationState() {
  Initialize(false);
  return mState ? &*mState : nullptr;
}

const SkeletonClip* SkeletonHost::FindAnimation(std::string_view name) {
  const Skeleton* skeleton = GetSkeleton();
  return skeleton ? skeleton->Data().FindAnimation(name) : nullptr;
}

void SkeletonHost::SetAnimationName(std::string_view name) {
  mAnimationName = name;
  // Without tracks the name is only stored, and Initialize starts it later.
  if (mState) {
    StartNamedAnimation();
  }
}

// Needs both the pose and the tracks to exist.
void SkeletonHost::StartNamedAnimation() {
  if (mSkeleton->Data().FindAnimation(mAnimationName)) {
    mState->SetAnimation(0, mAnimationName, loop);
    return;
  }
  mState->SetEmptyAnimation(0);
  if (!mAnimationName.empty()) {
    Console::LogWarning(fmt::format("the skeleton has no animation \"{}\"", mAnimationName));
  }
}

void SkeletonHost::Initialize(bool overwrite) {
  const bool hasData = mAsset && mAsset->data;
  if (!overwrite && (mSkeleton || !hasData)) {
    return;
  }
  mSkeleton.reset();
  mState.reset();
  if (hasData) {
    mSkeleton.emplace(mAsset->data);
    mState.emplace(mAsset->data);
    if (!mAnimationName.empty()) {
      StartNamedAnimation();
    }
    // The first pose has to be laid and its quads made before the callbacks, which may read them.
    mState->Apply(*mSkeleton);
    mSkeleton->UpdateWorld();
    OnSkeletonCreated();
  }
  // Also runs without data, so that the component drops its old picture.
  OnPoseChanged();
}

void SkeletonHost::ClearState() {
  if (Skeleton* skeleton = GetSkeleton()) {
    mState->ClearTracks();
    // The quads stay as they are until the next Advance.
    skeleton->SetToSetupPose();
  }
}

void SkeletonHost::Advance(float deltaTime) {
  Skeleton* skeleton = GetSkeleton();
  if (skeleton == nullptr) {
    return;
  }
  constexpr float LONGEST_STEP = 1e6f;
  // Time never runs backwards: a step of 0.02 with a scale of -1 becomes 0.
  mState->Update(Clamp(deltaTime * timeScale, 0, LONGEST_STEP));
  mState->Apply(*skeleton);
  if (skeleton->UpdateWorld()) {
    OnPoseChanged();
  }
}

void SkeletonHost::BuildVertices(std::vector<Vertex>& vertices) const {
  vertices.clear();
  if (!mSkeleton || !mAsset) {
    return;
  }
  const Vector2 size = mAsset->texture ? mAsset->texture->GetSize() : Vector2(1);
  const float scale = UnitsPerPixel();
  for (const Skeleton::Quad& quad : mSkeleton->Quads()) {
    // Regions count from the top, texture coordinates from the bottom.
    const Vector2 low(quad.region.x / size.x, 1 - quad.region.YMax() / size.y);
    // On a texture 100 pixels high, a region that starts 10 pixels down and is 20 high spans 0.7
    // to 0.9.
    const Vector2 high(quad.region.XMax() / size.x, 1 - quad.region.y / size.y);
    const Vector2 uvs[] = {low, {low.x, high.y}, high, {high.x, low.y}};
    for (size_t corner = 0; corner < quad.corners.size(); ++corner) {
      Vertex& vertex = vertices.emplace_back();
      vertex.position = Vector3(quad.corners[corner] * scale, 0);
      vertex.color = quad.color;
      vertex.uv0 = Vector4(uvs[corner], 0, 0);
    }
  }
}

}  // namespace gannet
