#pragma once

#include "platform/scene/Transform.h"

namespace gannet {

class Camera;
class Canvas;
class EventDecorate;
class EventDelegateBase;
class EventTrigger;
class RectTransform;
class SkeletonHost;

// Small services for the UI and its scripts. XUIToolsAnimation.cpp has those that play something.
class XUITools {
public:
  // Where a component is looked for: on the object, also on its active descendants, or on all.
  enum class Reach { Own, Active, All };

  static constexpr std::string_view CANVAS_SKELETON = "SkeletonGraphic";
  static constexpr std::string_view SCENE_SKELETON = "SkeletonAnimation";

  // The object "UI Root" is looked for again whenever the one found has gone. Null without one.
  static bool UpdateRoot();
  static Camera* GetUICamera();
  static Canvas* GetRootCanvas();
  static RectTransform* GetRootRectTransform();

  // Points local to `tf`, as the UI camera sees it; zero when there is none. The first form
  // projects with the main camera.
  static Vector3 WorldToUILocalPoint(RectTransform& tf, Vector3 pos);
  static Vector3 WorldToUILocalPoint(RectTransform& tf, Vector3 pos, Camera* camera);
  static Vector3 ScreenToUILocalPoint(RectTransform& tf, Vector3 pos);
  static bool IsRectTransformContain(RectTransform* rt, RectTransform* target);

  // A rectangle is stretched over the parent; any other object is put at its origin.
  static void SetUIParent(GameObject& obj, GameObject* parent);
  static void Stretch(RectTransform& rect);

  // Adds the component when it is missing.
  static Ref<Component> GetComponent(GameObject& obj, const Type& t);
  template <class T>
  static Ref<T> GetComponent(GameObject& obj) {
    return obj.GetOrAddComponent<T>();
  }

  // They leave `t` at once and are destroyed at the end of the frame.
  static void DestroyChildren(Transform& t);
  static void SetChildLayer(Transform& t, int layer);
  static void SetLayer(GameObject& go, int layer);
  static void SetComponentEnable(Transform& trans, bool enable, const Type& ty);

  static void InitSortingOrder(Transform& trans);
  // Puts each effect below as far above its nearest canvas as its template said.
  static void InitTransformUIEffect(Transform& trans);

  static void AddCameraOverlayerToBaseCamera(Camera& baseCamera, Camera& overlayerCamera);
  static void RemoveCameraOverlayerToBaseCamera(Camera& baseCamera, Camera& overlayerCamera);

  // In bytes.
  static int GetCharCount(std::string_view str) { return static_cast<int>(str.size()); }
  static void GetStrColor(std::string_view str, float& r, float& g, float& b);
  // One character less than the longest start, short of the last character, within so many bytes.
  static std::string GetSafeWord(std::string_view str, int safeCount);

  static void SetTransformRawImage(Transform& tf, std::string_view texName);
  static void SetTransformImage(Transform& tf, std::string_view spName, bool useSpriteSize);
  // A picture along the top edge, made at the first call. A negative height takes the sprite's
  // size.
  static void CheckUIHeader(Transform& trans, std::string_view spName, float height);

  // The skeleton is the first world one at or below the transform. An empty name empties a track.
  static void SetSpineAnimation(Transform* trans, std::string_view animName, bool loop,
                                bool endStart);
  static void PlaySpineAnimation(Transform* tf, const std::vector<std::string>& animList,
                                 const std::vector<bool>& loopList);
  static void PlaySpineAnimation(Transform* tf, int index, std::string_view anim, bool loop);
  static void PlaySpineAnimationToEnd(Transform* tf, const std::vector<std::string>& animList);
  // Entries are "name true" or "name false". These two swallow failures.
  static void PlaySkerryLive2DAnimList(Transform* tf, const std::vector<std::string>& animList);
  static void PlaySkerryLive2DAnim(Transform* tf, int index, std::string_view name, bool loop,
                                   bool cleanAnim);
  // Plays `animName` once and then the default for ever, and gives the first one's duration.
  // `component` is "SkeletonGraphic" or "SkeletonAnimation".
  static float SetLive2dPlayAnim(Transform* trans, std::string_view animName,
                                 std::string_view defalutAnim, bool inChildren,
                                 std::string_view component, bool tryOther);
  static SkeletonHost* FindSkeleton(const Transform* trans, Reach reach, std::string_view component,
                                    bool tryOther);
  static float PlayOnceThenLoop(SkeletonHost* skeleton, std::string_view animName,
                                std::string_view defalutAnim);

  static void PlayAnim(Transform& trans, std::string_view pName);
  static void StopAnim(Transform& trans);

  static bool AnyTouchOnUI();

  // Makes the object report to a panel the events that `formatter` names: "click", "press" and
  // "drag", joined by "|". What it reported before is dropped.
  static void FormatSetTrigger(EventDelegateBase* receiver, GameObject& obj,
                               std::string_view formatter);
  static void FormatSetTrigger(EventDelegateBase* receiver, GameObject& obj,
                               std::string_view formatter, std::string_view callName,
                               int dataIndex);
  static void FormatSetTrigger(int uiId, GameObject& obj, std::string_view formatter);
  static void FormatSetTrigger(int uiId, GameObject& obj, std::string_view formatter,
                               std::string_view callName, int dataIndex);
  static void FormatSet(EventTrigger& trigger, EventDecorate& decorate, std::string_view formatter);
};

}  // namespace gannet
