#pragma once

#include "platform/base/Color.h"
#include "ui/facades/Facade.h"

namespace gannet {

class Camera;
class MultilingualRawImage;
class Texture;

// The facade of a panel's texture images.
class XUIRawImage {
public:
  static RawImage* Get(int uiId, int itemId);
  static MultilingualRawImage* GetMultilingualRawImage(int uiId, int textureId);
  static void SetActive(int uiId, int textureId, bool b);
  static void SetEnabled(int uiId, int textureId, bool b);
  static void SetRaycastTarget(int uiId, int textureId, bool state);
  static void SetNativeSize(int uiId, int textureId);

  // The texture asked for last is the one that stays.
  static void SetTexture(int uiId, int textureId, std::string_view texName, bool useNativeSize);
  static void SetTexture(int uiId, int textureId, Texture* tex, bool useNativeSize);
  static void SetMultilingualImageName(int uiId, int textureId, std::string_view name);
  static void SetTextureFromWebGL(int uiId, int textureId, std::string_view resName);
  static bool HasTexture(int uiId, int textureId);

  // Shows one picture of the camera, in a texture of the image's size.
  static void GetRender(int uiId, int textureId, Camera& camera);
  // Shows nothing. Only a texture that `GetRender` made is destroyed.
  static void ClearRender(int uiId, int textureId);

  // It makes the image opaque.
  static void SetColor(int uiId, int textureId, float r, float g, float b);
  static void SetGrayVC(int uiId, int textureId, bool toGray, float light);
  static void PlayColorAnimation(int uiId, int textureId, float duration);
  static void ResetColorAnimation(int uiId, int textureId);
  static void SetAlpha(int uiId, int textureId, float alpha);
  static void TweenAlpha(int uiId, int textureId, float alpha, float time);
  static void StopTween(int uiId, int textureId, bool complete);

  static void SetMaterial(int uiId, int textureId, Material* mat);
  // The default material is never changed.
  static void SetMaterialProperty(int uiId, int textureId, std::string_view name, float value);
  static void SetMaterialProperty(int uiId, int textureId, std::string_view name, Texture* value);
  static void SetMaterialProperty(int uiId, int textureId, std::string_view name, Color value);
  static void SetUVOffset(int uiId, int textureId, float x, float y);
  static void SetUVOffset(int uiId, int textureId, float x, float y, float z, float w,
                          float degree);
  static void SetUVOffset(int uiId, int textureId, float x, float y, float z, float w, float degree,
                          float scale);
};

}  // namespace gannet
