#pragma shader "Effect/ChainLightning"
#pragma queue 3000
#pragma blend SrcAlpha One Zero One
#pragma cull Off
#pragma zwrite Off
#pragma property _MainTex texture white
#pragma property _Color color 0.6 0.8 1 1
#pragma property _Speed float 8
#pragma property _XScale float 1
#include "WorldClip.glsl"

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec3 vWorldPosition;

#ifdef VERTEX
void main() {
  vUv = vec2(aUv0.x * _XScale - fract(_Time.y * _Speed), aUv0.y);
  vColor = aColor * _Color;
  vWorldPosition = WorldPosition();
  gl_Position = ClipPosition();
}
#endif

#ifdef FRAGMENT
void main() {
  ClipToWorldRect(vWorldPosition);
  // It repeats whatever the texture's wrap mode.
  oColor = texture(_MainTex, vec2(fract(vUv.x), vUv.y)) * vColor;
}
#endif
