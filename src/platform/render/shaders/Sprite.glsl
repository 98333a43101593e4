#pragma shader "Sprites/Default"
#pragma queue 3000
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1
#pragma property _Cutoff float 0
#include "WorldClip.glsl"

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec3 vWorldPosition;

#ifdef VERTEX
void main() {
  vUv = TransformUv(aUv0.xy, _MainTex_ST);
  vColor = aColor * _Color;
  vWorldPosition = WorldPosition();
  gl_Position = ClipPosition();
}
#endif

#ifdef FRAGMENT
void main() {
  ClipToWorldRect(vWorldPosition);
  oColor = texture(_MainTex, vUv) * vColor;
  if (oColor.a < _Cutoff) {
    discard;
  }
}
#endif
