#pragma once

#include <deque>

#include "platform/render/backend/GraphicsDevice.h"
#include "platform/render/materials/Material.h"
#include "platform/render/pipeline/CameraView.h"
#include "platform/render/pipeline/DrawItem.h"

namespace gannet {

// Finds the value of each uniform and state setting of a draw: the runtime's own, then the item's,
// the material's and the global ones. What it gives is valid until the next `SetItem`.
class ShaderInputs {
public:
  ShaderInputs();

  // The camera's matrices, and the scene's fog and light as they are now.
  void SetView(const CameraView& view);
  // What the screen is to shaders: the part of the target that is drawn into.
  void SetViewport(const PixelRect& viewport);
  void SetItem(const DrawItem& item);

  std::span<const float> Numbers(const Shader::Variant::Input& input);
  // A plain texture stands in for one that is not set.
  Texture& TextureOf(PropertyId id) const;
  RenderState StateOf(const ShaderPass& pass) const;
  // Whether _Gray or _IsGray asks the UI's image shaders for grey in every pixel.
  bool AsksGrey() const;

private:
  void Provide(const char* name, std::span<const float> numbers);
  void SetFogAndLight(int layerMask);
  std::array<const PropertySheet*, 5> Sheets() const;
  const PropertyValue* FindNumbers(PropertyId id) const;
  template <class Setting>
  Setting Read(const StateSetting& setting, Setting highest) const;

  const DrawItem* mItem = nullptr;
  // The members below, by property id.
  std::vector<std::span<const float>> mProvided;
  Matrix4x4 mObjectToWorld;
  Matrix4x4 mObjectToClip;
  Matrix4x4 mWorldToView;
  Matrix4x4 mWorldToClip;
  Matrix4x4 mClipToWorld;
  Vector4 mClipRect;
  Vector4 mScreenSize;
  Vector2 mScreenOrigin;

  PropertySheet mScene;
  std::deque<Vector4> mTexelSizes;
  size_t mTexelSizesUsed = 0;
};

}  // namespace gannet
