// The fog over a FogOfWarController's grid, for a quad that covers it. In the mask red is unlocked,
// green selected, and blue the progress of a dissolve.
#pragma shader "Fog/OfWar"
#pragma queue 3000
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma zwrite Off
#include "Common.glsl"
#pragma property _MainTex texture white
#pragma property _MaskTex texture black
#pragma property _Color color 0.1 0.12 0.16 1
#pragma property _SelectedColor color 1 0.85 0.3 1

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vUv = aUv0.xy;
  gl_Position = ClipPosition();
}
#endif

#ifdef FRAGMENT
void main() {
  vec3 mask = texture(_MaskTex, vUv).rgb;
  vec4 fog = texture(_MainTex, TransformUv(vUv, _MainTex_ST)) * mix(_Color, _SelectedColor, mask.g);
  oColor = vec4(fog.rgb, fog.a * (1.0 - max(mask.r, mask.b)));
}
#endif
