#pragma shader "Hidden/VideoBackdrop"
#pragma queue 2500
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1
#pragma property _Coverage vector 1 1 0 0
#include "Common.glsl"

VARYING vec2 vUv;

#ifdef VERTEX
// The unit quad, spread over the view just inside the far plane.
void main() {
  vUv = aUv0.xy;
  gl_Position = vec4(aPosition.xy * 2.0 * _Coverage.xy, 0.999999, 1.0);
}
#endif

#ifdef FRAGMENT
void main() { oColor = texture(_MainTex, vUv) * _Color; }
#endif
