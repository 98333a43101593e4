/*
 * Two behaviours that turn the picture of the camera beside them into a texture for a raw image,
 * using pooled render textures. The first points the camera at one texture from its start until it
 * is destroyed. The second hooks the camera's render event: Update switches the camera on when a
 * timer runs out, the event blurs the picture into a smaller texture, and the image shows that
 * until the next one replaces it. Both take the texture off the image before it goes back to the
 * pool.
 */
#include "ui/widgets/looks/CameraPictures.h"

#include "platform/render/Camera.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/pipeline/Graphics.h"
#include "platform/scene/Time.h"
#include "platform/ui/graphics/RawImage.h"

namespace gannet {

namespace {

constexpr std::string_view m_shr_name = "UI/UIBlurLayer";
// The cap keeps the shifts in Blur within an int: 1 << 16 is 65536.
constexpr int MAX_HALVINGS = 16;
constexpr int MAX_ITERATIONS = 16;

// The values are the pass numbers given to Blit, so their order must match the passes of the
// shader.
enum BlurPass { SHRINK, VERTICAL, HORIZONTAL };

}  // namespace

void RenderTextureToCamera::SetTargetTexture(RawImage* image) {
  mTargetTexture = image;
}

void RenderTextureToCamera::Start() {
  mCamera = GetComponent<Camera>();
  if (!mCamera) {
    return;
  }
  CreateTexture();
  // The parent's image is looked up only when none was set, so SetTargetTexture has to come before
  // this point.
  if (const Ref<Transform> parent = GetTransform().GetParent(); parent && !mTargetTexture) {
    mTargetTexture = parent->GetComponent<RawImage>();
  }
  if (mTargetTexture) {
    mTargetTexture->SetTexture(mRenderTexture);
  }
}

void RenderTextureToCamera::CreateTexture() {
  ReleaseTexture();
  mRenderTexture = RenderTexture::GetTemporary(mWidth, mHeight, 16, RenderTextureFormat::ARGB32);
  mRenderTexture->antiAliasing = 2;
  mRenderTexture->filterMode = mTextureFilterMode;
  mCamera->targetTexture = mRenderTexture;
  mCamera->clearFlags = CameraClearFlags::SolidColor;
}

// The camera lets go first, so that it cannot draw into a texture that the pool may already have
// handed to another user. The exchange leaves null behind, so a texture is never given back twice.
void RenderTextureToCamera::ReleaseTexture() {
  if (mCamera) {
    mCamera->targetTexture = nullptr;
  }
  RenderTexture::ReleaseTemporary(std::exchange(mRenderTexture, nullptr));
}

void RenderTextureToCamera::OnDestroy() {
  if (mTargetTexture) {
    mTargetTexture->SetTexture(nullptr);
  }
  ReleaseTexture();
}

void XUIBlurLayer::Start() {
  m_camera = GetComponent<Camera>();
  if (m_camera) {
    m_camera->onRenderImage += MethodCallback(this, &XUIBlurLayer::OnRenderImage);
  }
  if (!m_shr) {
    m_shr = Shader::Find(m_shr_name);
  }
  // The image may be transparent until the first picture is ready; OnRenderImage then gives it
  // this opaque colour.
  if (rImg) {
    m_color = rImg->GetColor().WithAlpha(1);
  }
}

void XUIBlurLayer::Update() {
  curRenderTime -= Time::DeltaTime();
  // The timer starts at 0, so the first update is due at once. With a rate of 0.3 and frames of
  // 0.125 s it then falls to 0.175, 0.05 and -0.075, and the third frame draws. The overshoot is
  // dropped, not carried over.
  const bool isDue = !(curRenderTime > 0);
  if (isDue) {
    curRenderTime = renderRate;
  }
  if (m_camera) {
    m_camera->SetEnabled(isDue);
  }
}

// The destination holds the unchanged picture already.
void XUIBlurLayer::OnRenderImage(RenderTexture& source, RenderTexture& /*destination*/) {
  if (!IsActiveAndEnabled() || !m_shr || !rImg) {
    return;
  }
  if (!m_mat) {
    m_mat = Create<Material>(m_shr.Get());
  }
  // The last picture goes back only now, because this frame may still draw it.
  RenderTexture::ReleaseTemporary(std::exchange(m_rt, Blur(source)));
  rImg->SetColor(m_color);
  rImg->SetTexture(m_rt);
}

// The caller owns the texture returned and must give it back to the pool.
Ref<RenderTexture> XUIBlurLayer::Blur(RenderTexture& source) {
  static const PropertyId SPREAD = "_DownSampleValue";
  At(m_mat->GetShader().Definition().passes, HORIZONTAL);
  // With 2 halvings a 1920 by 1080 source becomes 480 by 270, and a spread of 3 becomes 0.75,
  // which keeps the blur's reach in proportion. A side never falls below one pixel.
  const int halvings = Clamp(DownSampleNum, 0, MAX_HALVINGS);
  const int width = std::max(source.GetWidth() >> halvings, 1);
  const int height = std::max(source.GetHeight() >> halvings, 1);
  const float spread = BlurSpreadSize / static_cast<float>(1 << halvings);

  const Ref<RenderTexture> result =
      RenderTexture::GetTemporary(width, height, 0, RenderTextureFormat::RGB111110Float);
  const TemporaryTexture between(width, height, RenderTextureFormat::BGRA32);
  m_mat->SetFloat(SPREAD, spread);
  Graphics::Blit(&source, result, m_mat, SHRINK);
  // Each round goes through the second texture and back, so the picture ends in the result after
  // any number of rounds. With none, the result is just the shrunken copy. From 0.75, three rounds
  // use spreads of 0.75, 1.75 and 2.75.
  for (int i = 0; i < std::min(BlurIterations, MAX_ITERATIONS); ++i) {
    m_mat->SetFloat(SPREAD, spread + static_cast<float>(i));
    Graphics::Blit(result, between.Get(), m_mat, VERTICAL);
    Graphics::Blit(between.Get(), result, m_mat, HORIZONTAL);
  }
  return result;
}

void XUIBlurLayer::OnDestroy() {
  if (m_camera) {
    m_camera->onRenderImage -= MethodCallback(this, &XUIBlurLayer::OnRenderImage);
  }
  DestroyImmediate(m_mat);
  // A texture that someone else has put on the image since is left there.
  if (rImg && m_rt && rImg->GetTexture() == m_rt.Get()) {
    rImg->SetTexture(nullptr);
  }
  RenderTexture::ReleaseTemporary(std::exchange(m_rt, nullptr));
}

}  // namespace gannet
