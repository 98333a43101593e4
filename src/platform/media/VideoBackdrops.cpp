/*
 * Shows the picture of each suitable video player behind a camera's scene, as a quad with a tint
 * and a coverage. A player joins through Add; PrepareDraws drops the destroyed ones and settles
 * the order, and CollectDraws passes those that target the view's camera on to Draw. The entries
 * keep their order between the two steps, so the order of drawing comes from PrepareDraws alone.
 */
#include "platform/media/VideoBackdrops.h"

#include "platform/base/Scope.h"
#include "platform/render/Camera.h"
#include "platform/render/meshes/Primitives.h"

namespace gannet {
namespace {

// The picture's size as a fraction of the view's.
Vector2 Coverage(VideoAspectRatio mode, Vector2 picture, Vector2 view) {
  // A 1920x1080 picture in a 960x1080 view gives (2, 1). FitInside divides by 2 and gets (1, 0.5),
  // which leaves bands; FitOutside divides by 1 and keeps (2, 1), which runs over the sides. The
  // lower bound of 1 keeps an empty view from dividing by zero.
  const Vector2 unscaled = picture / glm::max(view, Vector2(1));
  switch (mode) {
    case VideoAspectRatio::NoScaling:
      return unscaled;
    case VideoAspectRatio::FitVertically:
      return unscaled / unscaled.y;
    case VideoAspectRatio::FitHorizontally:
      return unscaled / unscaled.x;
    case VideoAspectRatio::FitInside:
      return unscaled / std::max(unscaled.x, unscaled.y);
    case VideoAspectRatio::FitOutside:
      return unscaled / std::min(unscaled.x, unscaled.y);
    default:
      return Vector2(1);
  }
}

}  // namespace

VideoBackdrops& VideoBackdrops::Shared() {
  return Immortal<VideoBackdrops>();
}

void VideoBackdrops::Add(VideoPlayer& player) {
  // A player is added each time it is enabled, so its earlier entry goes first and it is never
  // drawn twice.
  std::erase_if(mBackdrops, [&](const Backdrop& backdrop) {
    return !backdrop.player || backdrop.player.Get() == &player;
  });
  mBackdrops.push_back({&player, {}});
}

void VideoBackdrops::PrepareDraws() {
  std::erase_if(mBackdrops, [](const Backdrop& backdrop) { return !backdrop.player; });
  // A fading video must lie over a solid one, whichever of them began first.
  std::ranges::sort(mBackdrops, {}, [](const Backdrop& backdrop) {
    // Negation puts the most opaque first: 1 comes before 0.4. The instance ID settles ties, so
    // equal videos keep one order.
    return std::pair(-Clamp01(backdrop.player->targetCameraAlpha),
                     backdrop.player->GetInstanceID());
  });
}

void VideoBackdrops::CollectDraws(const CameraView& view, DrawList& list) {
  for (Backdrop& backdrop : mBackdrops) {
    const VideoPlayer* player = backdrop.player;
    // Without the test of view.camera, a player with no target would match a view with no camera.
    if (player && player->renderMode == VideoRenderMode::CameraFarPlane && player->GetTexture() &&
        view.camera && player->targetCamera.Get() == view.camera) {
      Draw(backdrop, view, list);
    }
  }
}

void VideoBackdrops::Draw(Backdrop& backdrop, const CameraView& view, DrawList& list) {
  static const PropertyId COLOR = "_Color";
  static const PropertyId COVERAGE = "_Coverage";
  if (!mMaterial || !mQuad) {
    mMaterial = Create<Material>(Shader::Find("Hidden/VideoBackdrop").Get());
    mQuad = FindPrimitiveMesh("Quad");
  }
  const VideoPlayer& player = *backdrop.player;
  const Vector2 viewSize(view.camera->GetPixelWidth(), view.camera->GetPixelHeight());
  const Vector2 coverage = Coverage(player.aspectRatio, player.GetTexture()->GetSize(), viewSize);
  backdrop.properties.SetColor(COLOR, Color::WHITE.WithAlpha(Clamp01(player.targetCameraAlpha)));
  backdrop.properties.SetVector(COVERAGE, Vector4(coverage, 0, 0));

  DrawItem item;
  item.mesh = mQuad;
  item.indexCount = mQuad->Indices().size();
  item.material = mMaterial;
  item.texture = player.GetTexture();
  // This points into mBackdrops, so adding or sorting entries while the item is in use would break
  // it.
  item.properties = &backdrop.properties;
  list.Begin({});
  list.Add(item);
}

}  // namespace gannet
