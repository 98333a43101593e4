#pragma shader "Study/PlaneShadow"
#include "Common.glsl"
#pragma queue 2600
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off
// A stencil bit keeps overlapping triangles from darkening a pixel twice.
#pragma stencil NotEqual 64 Replace 64
#pragma property _LightDirNormal vector 0 -1 0 0
#pragma property _PlaneDirNormal vector 0 1 0 0
#pragma property _PlaneDistance float 0
#pragma property _CosLP float -1
#pragma property _ShadowColor color 0 0 0 0.5

#ifdef VERTEX
const float LIFT = 0.005;  // off the ground that it lies on

void main() {
  vec3 point = WorldPosition();
  float height = dot(point, _PlaneDirNormal.xyz) - _PlaneDistance - LIFT;
  // Light along the plane throws no shadow: every vertex falls outside the view.
  gl_Position = abs(_CosLP) < 1e-4
      ? vec4(2.0, 2.0, 2.0, 1.0)
      : _WorldToClip * vec4(point - _LightDirNormal.xyz * (height / _CosLP), 1.0);
}
#endif

#ifdef FRAGMENT
void main() { oColor = _ShadowColor; }
#endif
