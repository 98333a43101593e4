#pragma shader "UI/UIBlurLayer"
#include "Blur.glsl"
#pragma property _DownSampleValue float 1

#pragma pass Shrink
#ifdef FRAGMENT
void main() {
  vec2 texel = _MainTex_TexelSize.xy;
  oColor = vec4(0.25 * (SamplePair(texel) + SamplePair(vec2(texel.x, -texel.y))), 1.0);
}
#endif

#pragma pass Vertical
#ifdef FRAGMENT
void main() { oColor = BlurAlong(vec2(0.0, _MainTex_TexelSize.y * _DownSampleValue)); }
#endif

#pragma pass Horizontal
#ifdef FRAGMENT
void main() { oColor = BlurAlong(vec2(_MainTex_TexelSize.x * _DownSampleValue, 0.0)); }
#endif
