#pragma once

#include "ui/facades/Facade.h"

namespace gannet {

class FrameAnimation;
class MultilingualImage;
class Texture2D;

// The facade of a panel's sprite images.
class XUIImage {
public:
  static Image* Get(int uiId, int itemId);
  static MultilingualImage* GetMultilingualImage(int uiId, int imgId);
  static int InstantiateByTemp(int uiId, int tempId);
  static void Delete(int uiId, int imgId, int deleteType);
  static void SetActive(int uiId, int imgId, bool b);
  static void SetEnable(int uiId, int imgId, bool b);
  static void SetRaycastTarget(int uiId, int imgId, bool b);

  // Sprites by name. The name asked for last is the one that stays.
  static void SetSpriteName(int uiId, int imgId, std::string_view spName);
  // This form also stops the image from following the language.
  static void SetSpriteName(int uiId, int imgId, std::string_view spName, bool useSpriteSize);
  static void SetMultilingualImageName(int uiId, int imgId, std::string_view name);
  // A square badge, made when it is missing. `pos` and the sprite's size are those for an image
  // `scaleFactor` wide.
  static void AddSpriteNameToChild(int uiId, int imgId, std::string_view childSpriteName,
                                   std::string_view spName, Vector3 pos, bool enable,
                                   float scaleFactor);
  static void SetSpriteNameFromWebGL(int uiId, int imgId, std::string_view resName);
  static FrameAnimation* PlayFrameAnimation(int uiId, int imgId, std::string_view sprNameFormat,
                                            int from, int to, int fps, bool loop,
                                            Callback<void(int)> frameCall, uint64_t mask);
  static FrameAnimation* PlayFrameAnimationOnStep(int uiId, int imgId,
                                                  std::string_view sprNameFormat, int from, int to,
                                                  int fps, bool loop, Callback<void(int)> frameCall,
                                                  int step, Action completeCall);

  static void SetSize(int uiId, int imgId, float w, float h);
  static void SetNativeSize(int uiId, int imgId);
  static void SetAnchoredPosition(int uiId, int imgId, float x, float y);
  static void SetScale(int uiId, int imgId, float scale);
  static void SetLocalScale(int uiId, int imgId, float x, float y, float z);

  // An image that is not of the filled type reads as 1, and is resized to show an amount.
  static float GetFillAmount(int uiId, int imgId);
  static void SetFillAmount(int uiId, int imgId, float amount);
  static void SetFillAmountAnimation(int uiId, int imgId, float startAmount, float endAmount,
                                     float duration);

  // A text that is no colour gives black.
  static void SetSpriteColor(int uiId, int imgId, std::string_view color);
  static void SetSpriteColor(int uiId, int imgId, float r, float g, float b);
  static Vector3 GetSpriteColor(int uiId, int imgId);
  static void SetImageGradientColor(int uiId, int imgId, std::string_view topColor,
                                    std::string_view bottomColor);
  static void SetDark(int uiId, int imgId, bool toDark);
  static void SetGrayVC(int uiId, int imgId, bool toGray, float light);
  // An inactive image is left alone unless forced.
  static void SetGrayInChildren(int uiId, int imgId, bool gray, bool forceRefresh);

  static void SetAlpha(int uiId, int imgId, float alpha);
  // -1 without the image.
  static float GetAlpha(int uiId, int imgId);
  // `StopTween` reaches neither of these two.
  static void TweenAlpha(int uiId, int imgId, float alpha, float time, int animType);
  static void DoTweenAlpha(int uiId, int imgId, float from, float to, float time, int animType);
  static void StopTween(int uiId, int imgId, bool complete);

  // These three give the image a copy of its material; the second not of the default one.
  static void CopyMaterial(int uiId, int imgId);
  static void MaterialDuplicate(int uiId, int imgId);
  static void SetGrayValue(int uiId, int imgId, float val);
  // Only such a copy.
  static void DestroyMaterial(int uiId, int imgId);
  // The default material is never changed.
  static void SetUVOffset(int uiId, int imgId, float x, float y);
  static void SetUVOffset(int uiId, int imgId, float x, float y, float z, float w, float degree);

  // A new, blurred picture of what the main camera sees; null without one.
  static Ref<Texture2D> GetScreenEffectTexture();
  static void SetScreenEffectToImage(int uiId, int imgId);
};

}  // namespace gannet
