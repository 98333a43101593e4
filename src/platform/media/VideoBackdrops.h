#pragma once

#include "platform/media/VideoPlayer.h"
#include "platform/render/materials/Material.h"
#include "platform/render/pipeline/DrawSource.h"

namespace gannet {

// Draws the pictures of video players on the far planes of their cameras.
class VideoBackdrops final : public DrawSource {
public:
  static VideoBackdrops& Shared();

  // It forgets a player by itself once that is destroyed.
  void Add(VideoPlayer& player);

private:
  struct Backdrop {
    Ref<VideoPlayer> player;
    PropertySheet properties;
  };

  void PrepareDraws() override;
  void CollectDraws(const CameraView& view, DrawList& list) override;
  void Draw(Backdrop& backdrop, const CameraView& view, DrawList& list);

  std::vector<Backdrop> mBackdrops;
  Ref<Material> mMaterial;
  Ref<Mesh> mQuad;
};

}  // namespace gannet
