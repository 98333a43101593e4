// Shows the scene behind it, shifted by the red and green of _MainTex (0.5 is no shift), which
// drifts by _Scroll a second. It needs the renderer's DistortionFeature.
#pragma shader "Effects/Distortion"
#pragma queue 3000
#pragma blend SrcAlpha OneMinusSrcAlpha Zero One
#pragma zwrite Off
#pragma cull Off
#include "Common.glsl"
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1
#pragma property _Scroll vector 0 0 0 0
// The largest shift, as a share of the picture.
#pragma property _Strength float 0.02

uniform sampler2D _GlobalFullSceneColorTexture;

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
  vUv = TransformUv(aUv0.xy, _MainTex_ST) + _Scroll.xy * _Time.y;
  vColor = aColor * _Color;
  gl_Position = ClipPosition();
}
#endif

#ifdef FRAGMENT
void main() {
  vec4 bump = texture(_MainTex, vUv);
  // The copy repeats, and the far side of the picture must not show at the edge.
  vec2 uv = clamp(ScreenUv() + (bump.rg * 2.0 - 1.0) * _Strength, 0.0, 0.9999);
  oColor = vec4(texture(_GlobalFullSceneColorTexture, uv).rgb, bump.a) * vColor;
}
#endif
