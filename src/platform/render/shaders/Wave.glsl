#pragma shader "Effect/Wave"
#include "Common.glsl"
#pragma queue 3000
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1
#pragma property _Amplitude float 0.05
#pragma property _time float 0
#pragma property _playTime float 1
#pragma property _shape float 0

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vUv = aUv0.xy;
  gl_Position = ClipPosition();
}
#endif

#ifdef FRAGMENT
const float CREST_WIDTH = 0.15;

// One crest crosses the picture from _time on: as a ring for shape 1, else from left to right.
vec2 Displacement() {
  float progress = (_Time.y - _time) / max(_playTime, 1e-4);
  if (_shape < 0.5 || progress <= 0.0 || progress >= 1.0) {
    return vec2(0.0);
  }
  bool isRing = _shape < 1.5;
  vec2 way = isRing ? (vUv - 0.5) * sqrt(2.0) : vec2(vUv.x, 0.0);
  float crest = 1.0 - smoothstep(0.0, CREST_WIDTH, abs(length(way) - progress));
  return way / max(length(way), 1e-4) * crest * _Amplitude;
}

void main() { oColor = texture(_MainTex, TransformUv(vUv + Displacement(), _MainTex_ST)) * _Color; }
#endif
