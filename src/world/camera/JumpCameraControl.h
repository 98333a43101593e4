#pragma once

#include "platform/anim/tween/Tween.h"
#include "platform/base/Geometry.h"
#include "platform/render/Camera.h"

namespace gannet {

// Moves the world camera over the ground plane: by dragging with inertia, by focusing and by
// tweens, keeping the view inside a bound. It also reports taps on the "Ground" layer. A scene has
// one; the static operations go to it, and give a neutral result while there is none.
class JumpCameraControl final : public Behaviour {
public:
  // The object that was hit, and the height of the hit.
  using ClickCall = Callback<void(GameObject*, float)>;

  // Puts a controller on the main camera when there is none.
  static bool SetParam(float initDis, float boundMinX, float boundMinY, float boundMaxX,
                       float boundMaxY);
  static bool SetBound(float boundMinX, float boundMinY, float boundMaxX, float boundMaxY);
  // A negative length keeps that side.
  static bool SetBoundSize(float w, float h);
  static void Detach(GameObject* object);
  static void SetEnable(bool enable);
  static void SetClickCall(ClickCall call);
  static void SetDistance(float dis);
  static float GetDistance();

  static Vector3 GetCameraCenter();
  static void GetCameraPos(float& x, float& y, float& z);
  // The ground that the view covers. Without a controller it is the main camera's.
  static void GetCameraViewBound(float& xmin, float& xmax, float& zmin, float& zmax, float& param);
  static float GetCameraViewCenterToTargetDis(Vector3 position);
  static Vector3 GetViewportPosition(float x, float y, float z);
  static bool GetPosInCameraView(float x, float y, float z);

  // One step towards the object; callers repeat it until it gives true.
  static bool Focus(GameObject* object, bool immediate);
  static void FocusByTime(Vector3 position, float time, Action finishedCall);
  static void FocusByTime(float x, float y, float z, float time, Action finishedCall);
  static void ClearMoveCo();

  // Tweens move the camera behind the controller's back: disable it meanwhile, and let `SetParam`
  // take over the new position afterwards.
  static TweenPtr DoTweenPositionCurve(float speed, float view_dis, std::vector<Vector3>& points);
  static TweenPtr DoTweenPosition(float speed, float x, float y, float z, float delay, float dis);
  static void DoTweenClear();

  // To the ground along the view axis; for an orthographic camera, its size.
  float m_distance = 5;
  float m_moveSpeed = 0.5f;
  float m_moveDamping = 10;
  Vector3 m_position;
  Rect m_bound{-10, -10, 20, 20};  // its y is world Z
  bool m_freeze_x = true;
  bool m_freeze_z = false;

private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Reset(float initDis, float boundMinX, float boundMinY, float boundMaxX, float boundMaxY);
  void ResetBound(float boundMinX, float boundMinY, float boundMaxX, float boundMaxY);
  void ResetPosition();
  void UpdateParam();
  void _SetDistance(float dis) { m_distance = dis; }

  // The range of the camera's X and Z in which the view stays inside the bound.
  void CalcBound(float& xmin, float& xmax, float& zmin, float& zmax) const;
  Vector3 Confined(Vector3 position) const;
  void MoveTo(Vector3 position);
  void Slide(float dt);

  bool AnyTouchOnUI() const;
  bool GetDrag(bool anyTouchOnUI);
  void ReportClick(Vector3 pointer) const;

  float DistanceToHeight(float height) const;
  Vector3 PositionThatSees(Vector3 point) const;
  Vector3 GetFocusCenter() const;
  float _GetCameraViewCenterToTargetDis(Vector3 targetPos) const;
  bool _FocusObject(GameObject& go, bool immediate);
  void _FocusByTime(Vector3 targetPos, float time, Action finishCall);
  Task _Move(Vector3 targetPos, float time, Action call);
  void ClearCor() { std::exchange(_moveCor, {}).Stop(); }

  static Ref<JumpCameraControl> _instance;
  // Taken when a controller starts; 0 while there is no started one.
  static inline float screenRatio = 0;

  Ref<Camera> m_camera;
  ClickCall m_clickCall;
  Task _moveCor;
  int m_uiMask = 0;  // a layer's index
  int m_tileMask = 0;

  // The inertia along world X and Z, in pixels of drag.
  float m_vx = 0;
  float m_vy = 0;
  bool m_dragValid = false;
  Vector3 m_drag;
  Vector3 m_lastTouchPosition;
  Vector3 m_touchDownPos;

  // Of the pitch at the last reset.
  float m_sinDeg = 0;
  float m_cosDeg = 0;
  float m_tanDeg = 0;
  float m_xmin = 0;
  float m_xmax = 0;
  float m_zmin = 0;
  float m_zmax = 0;
};

}  // namespace gannet
