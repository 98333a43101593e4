#pragma once

#include "platform/render/textures/RenderTexture.h"
#include "ui/widgets/looks/EffectRenderer.h"

namespace gannet {

class Camera;

// Draws the camera once into a texture, over nothing, and leaves its own target as it was.
void RenderOnce(Camera& camera, RenderTexture& target);

enum class ScreenCaptureType { UI, Game };

using STRenderInfo = EffRenderInfo;

// Puts a picture of the screen into the listed renderers. It owns the picture, until the next one
// or until it is disabled.
class ScreenToRenderer : public Behaviour {
public:
  // What the UI camera draws is taken at once, the whole screen at the end of the frame. Without
  // entries `onFinish` is never called.
  void Do(Action onFinish, bool fixParticalRenderSize = false);
  void Clear();

  // An entry without a renderer adopts the first one below.
  std::vector<STRenderInfo> sTRenders;
  ScreenCaptureType CaptureType = ScreenCaptureType::Game;

protected:
  void OnDisable() override { Clear(); }
  void OnDestroy() override { Clear(); }

private:
  Task Capture(Action onFinish, bool fixParticalRenderSize);
  void TakePicture();
  void ShowPicture(bool fixParticalRenderSize);

  Ref<Texture> savedTex;
};

// Copies the screen into a render texture when it starts.
class ScreenToRT : public Behaviour {
public:
  void Do();

  Ref<RenderTexture> texteure;

protected:
  void Start() override { Do(); }
};

}  // namespace gannet
