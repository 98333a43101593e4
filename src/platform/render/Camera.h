#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

// There is no sky, so Skybox clears to the background colour too. Depth and Nothing keep the
// colours. A base camera always starts with an empty depth buffer.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// An overlay camera draws only as part of a base camera's stack, into that camera's picture.
enum class CameraRenderType { Base, Overlay };

// A view of the scene along its object's forward axis. Enabled base cameras draw every frame: those
// with a target texture first, then by rising `depth`.
class Camera final : public Behaviour {
public:
  // The first enabled camera on an object tagged "MainCamera", or null.
  static Ref<Camera> Main();
  static const std::vector<Camera*>& AllEnabled();

  // Draws now, enabled or not.
  void Render();

  // The part of the target texture, or of the screen, that `rect` selects.
  PixelRect GetPixelRect() const;
  int GetPixelWidth() const { return GetPixelRect().width; }
  int GetPixelHeight() const { return GetPixelRect().height; }

  // Width over height: that of the pixel rectangle unless set.
  float GetAspect() const;
  void SetAspect(float aspect) { mAspect = aspect; }
  void ResetAspect() { mAspect = 0; }

  // View space looks along -Z, and clip space is OpenGL's.
  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 ProjectionMatrix() const { return ProjectionMatrix(GetAspect()); }
  Matrix4x4 ProjectionMatrix(float aspect) const;

  // Screen points are pixels from the bottom left, viewport points run from 0 to 1 across the pixel
  // rectangle, and the z of both is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 point) const;
  Vector3 WorldToViewportPoint(Vector3 point) const;
  Vector3 ScreenToWorldPoint(Vector3 point) const;
  Vector3 ViewportToWorldPoint(Vector3 point) const;
  Vector3 ScreenToViewportPoint(Vector3 point) const;
  Vector3 ViewportToScreenPoint(Vector3 point) const;

  // They start on the near plane; z is ignored.
  Ray ScreenPointToRay(Vector3 point) const;
  Ray ViewportPointToRay(Vector3 point) const;

  bool orthographic = false;
  float orthographicSize = 5;  // half the height
  float fieldOfView = 60;      // vertical
  float nearClipPlane = 0.3f;  // may be negative when orthographic
  float farClipPlane = 1000;
  Rect rect{0, 0, 1, 1};
  float depth = 0;
  int cullingMask = -1;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
  Ref<RenderTexture> targetTexture;

  CameraRenderType renderType = CameraRenderType::Base;
  std::vector<Ref<Camera>> cameraStack;
  bool clearDepth = true;  // of an overlay camera
  int rendererIndex = 0;   // into the pipeline asset's renderers

  // They publish "_CameraDepthTexture" and "_CameraOpaqueTexture" after the opaque queues.
  bool requiresDepthTexture = false;
  bool requiresColorTexture = false;

  bool renderPostProcessing = false;
  int volumeLayerMask = 1;

  // Quality settings that this renderer keeps but does not act on.
  bool allowHDR = true;
  bool allowMSAA = true;
  bool renderShadows = true;
  bool useOcclusionCulling = true;

  // Gets the finished picture and draws what is to be shown into `destination`. A camera with a
  // listener draws in headless frames too.
  Callback<void(RenderTexture& source, RenderTexture& destination)> onRenderImage;

private:
  void OnEnable() override;
  void OnDisable() override;

  // Half the width and height of what is seen at a distance.
  Vector2 HalfExtents(float distance, float aspect) const;

  float mAspect = 0;
};

}  // namespace gannet
