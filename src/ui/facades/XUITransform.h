#pragma once

#include "platform/ui/canvas/RectTransform.h"
#include "ui/facades/Facade.h"
#include "ui/facades/XUITransformMotion.h"

namespace gannet {

class Camera;

// The facade of a panel's rectangles. Without the element a setter does nothing, and a getter gives
// zero, empty or null, or -1 for an id. XUITransformGeometry.cpp has positions, sizes and angles.
class XUITransform : public XUITransformMotion {
public:
  static RectTransform* CheckTransform(int uiId, int transId) {
    return FindElement(uiId, transId, &XUI::rectTransforms, "RectTransform");
  }

  // -1 when it is not one of the panel's elements.
  static int IfContainedTransform(XUI& ui, RectTransform* trans);
  // The id of the ancestor so many levels up, which becomes an element if it is none yet.
  static int GetParentTransform(int uiId, int transId, int rate);
  static void SetParentTransform(int uiId, int transId, int parentTransId);
  static void SetAsFirstSibling(int uiId, int transId);
  static void SetAsLastSibling(int uiId, int transId);
  static void SetSiblingIndex(int uiId, int transId, int index);
  static int GetSiblingIndex(int uiId, int transId);
  static int GetChildCount(int uiId, int transId);
  static Transform* GetChildIndex(int uiId, int transId, int index);
  static RectTransform* GetChildTransform(int uiId, int transId, std::string_view path);
  static Component* GetChild(int uiId, int transId, std::string_view path,
                             std::string_view typeStr);

  // These work only on objects that have a rectangle. `AddComponent` gives an existing one.
  static Component* GetComponent(int uiId, int transId, const Type& cType);
  static Component* GetComponent(Component* c, const Type& cType);
  static Component* AddComponent(int uiId, int transId, const Type& cType);
  static Component* AddComponent(Component* c, const Type& cType);
  static void RemoveComponent(int uiId, int transId, const Type& cType);

  static void DestroyAllChildren(int uiId, int parentId);
  // The copy does not become an element; that of `InstantiateByTemp` does.
  static RectTransform* CopyObjToParent(int uiId, int srcId, int parentId, float x, float y,
                                        float z);
  static RectTransform* SetObjToParent(int uiId, int srcId, int parentId, float x, float y,
                                       float z);
  static int InstantiateByTemp(int uiId, int tempId);
  // 1 hides the element; 2 destroys it and frees its id. A bad id is not logged.
  static void DeleteTransform(int uiId, int transId, int deleteType);

  static void SetName(int uiId, int transId, std::string_view name);
  static std::string GetName(int uiId, int transId);
  static void SetActive(int uiId, int transId, bool b);
  // In the hierarchy.
  static bool GetActive(int uiId, int transId);
  // With all descendants.
  static void SetLayer(Transform* t, int layer);
  static void SetLayer(int uiId, int transId, int layer);
  static int GetLayer(int uiId, int transId);

  static void RefreshContentSizeFitter(int uiId, int transId);
  static void SetActiveContentSizeFitter(int uiId, int transId, bool val);
  static void SetContentSizeFitterFit(int uiId, int transId, bool isHorizontal, int fitType);
  static void SetContentSizeFitterFit(Component* c, bool isHorizontal, int fitType);
  static void SetLayoutElement(int uiId, int transId, float preW, float preH);
  static void ForceRebuildLayoutImmediate(int uiId, int transId);
  // Of the first horizontal group at or below the element.
  static void SetLayoutChildAlignment(int uiId, int transId, int align);
  static void RefreshRectMask2D(int uiId, int transId);

  // Swaps in the nearest panel's replacement material, whatever `matName` says.
  static void SetZTestInChildren(int uiId, int transId, std::string_view matName, bool b);
  static void SetZTestInChildren(Transform* t, std::string_view matName, bool b);
  // Draws once, and leaves the camera disabled.
  // An inactive element is left alone unless forced.
  static void SetGrayInChildren(int uiId, int transId, bool gray, bool forceRefresh);
  static void SetDarkInChildren(int uiId, int transId, bool b);
  static void SetFollowTarget(int uiId, int transId, Transform* target, float offsetX,
                              float offsetY, float offsetZ);
  static void CameraRender(int uiId, int transId);
  // For a DrawImge: the first sets the ratio of one point, the second redraws.
  static void SetDrawScal(int uiId, int transId, int index, float scal);
  static void SetNativeSize(int uiId, int transId);
  static void UpdateUIEffect(int uiId, int transId);
  static void UpdateParentUIEffect(int uiId, int transId);
  static void SetUIEffectLayer(int uiId, int transId, std::string_view layerName, int orderInLayer,
                               bool reInit);
  static void SetSpriteMaskLayer(int uiId, int transId, std::string_view layerName, int order);

  // Angles are in degrees.
  static void SetPosition(int uiId, int transId, float x, float y, float z);
  static void SetPosition(int uiId, int transId, Vector3 vec);
  static Vector3 GetPosition(int uiId, int transId);
  static void SetLocalPosition(int uiId, int transId, float x, float y, float z);
  static Vector3 GetLocalPosition(int uiId, int transId);
  static void SetLocalPosZ(int uiId, int transId, float z);
  static void SetAnchoredPosition(int uiId, int transId, float x, float y);
  static void SetAnchoredPosition(int uiId, int transId, Vector2 vec);
  static void SetAnchoredPosition(RectTransform* trans, float x, float y);
  static Vector2 GetAnchoredPosition(int uiId, int transId);
  static void SynchronizePosFrom(int uiId, int transId, int from);
  static void SetRotation(int uiId, int transId, float x, float y, float z);
  static void SetRotation(int uiId, int transId, Quaternion q);
  static Quaternion GetRotation(int uiId, int transId);
  static void SetLocalRotation(int uiId, int transId, float x, float y, float z);
  static void SetLocalRotation(int uiId, int transId, Quaternion q);
  static Quaternion GetLocalRotation(int uiId, int transId);
  // In place when the centre is missing. Gives the anchored position afterwards.
  static Vector2 SetRotateAround(int uiId, int transId, int centerId, float degree);
  static void SetLocalScale(int uiId, int transId, float x, float y, float z);
  static Vector3 GetLocalScale(int uiId, int transId);
  static void SetSizeDelta(int uiId, int transId, float x, float y);
  static Vector2 GetSizeDelta(int uiId, int transId);
  static Vector2 GetRectSize(int uiId, int transId);
  static void SetTransFormAnchors(int uiId, int transId, Vector2 min, Vector2 max);
  static void SetPivot(int uiId, int transId, float x, float y);
  static Vector2 GetPivot(int uiId, int transId);

  // Conversions. Those that need a camera give zero without one.
  static Vector3 GetRelativePosition(int uiId, int transId, int destId);
  static Vector2 GetUIPositionInDestRect(int uiId, int destTransId, Component& c);
  static Vector2 GetUIPositionInDestRect(RectTransform* destTrans, Component& c);
  static Vector2 GetUPositionInScreen(Component& c);
  static Vector2 GetUPositionInScreen(Vector3 pos);
  static Vector2 GetPointScreenPos(Camera* cam, Vector2 pos);
  static Vector3 WorldPos2LocalPos(int uiId, int transId, Vector3 wPos);
  // The centre of `self` and its descendants, in the space of `root`.
  static Vector3 GetRelativeRootLocalPosition(Transform& root, Transform& self);

  // Makes a stretched element cover the panel at this width over height.
  static void FullscreenFitByRatio(int uiId, int transId, float ratio);

  // Stretches an element of unit width between two anchored positions.
  static void LinkLine(int uiId, int transId, float startX, float startY, float endX, float endY);
  static void LinkLineByTrans(int uiId, int transId, RectTransform* start, RectTransform* end);
  static void LinkLineByTransId(int uiId, int transId, int startId, int endId);
};

}  // namespace gannet
