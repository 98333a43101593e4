#pragma once

#include "platform/base/Color.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

class Camera;
class Material;
class RawImage;
class Shader;

// Makes the camera beside it draw into a temporary texture, which a raw image shows.
class RenderTextureToCamera : public Behaviour {
public:
  // It counts only before the start.
  void SetTargetTexture(RawImage* image);

  int mWidth = 256;
  int mHeight = 512;
  FilterMode mTextureFilterMode = FilterMode::Bilinear;
  Ref<RawImage> mTargetTexture;  // the parent's unless set

protected:
  void Start() override;
  void OnDestroy() override;

private:
  void CreateTexture();
  void ReleaseTexture();

  Ref<Camera> mCamera;
  Ref<RenderTexture> mRenderTexture;
};

// Shows a blurred copy of the picture of the camera beside it in a raw image. It lets the camera
// draw only a few times a second, and holds one temporary texture in between.
class XUIBlurLayer : public Behaviour {
public:
  Ref<RawImage> rImg;
  Ref<Shader> m_shr;      // "UI/UIBlurLayer" unless set
  int DownSampleNum = 2;  // how often each side is halved
  float BlurSpreadSize = 3;
  int BlurIterations = 3;
  float renderRate = 0.3f;  // seconds between pictures

protected:
  void Start() override;
  void OnDestroy() override;

private:
  void Update() override;
  void OnRenderImage(RenderTexture& source, RenderTexture& destination);
  Ref<RenderTexture> Blur(RenderTexture& source);

  float curRenderTime = 0;
  Ref<Camera> m_camera;
  Ref<RenderTexture> m_rt;
  Ref<Material> m_mat;
  Color m_color = Color::WHITE;
};

}  // namespace gannet
