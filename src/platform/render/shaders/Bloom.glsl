#pragma shader "Hidden/Bloom"
#include "FullScreen.glsl"
#pragma property _Threshold float 0.9
#pragma property _Scatter float 0.7
#pragma property _Tint color 1 1 1 1

#ifdef FRAGMENT
vec3 Softened() {
  vec4 d = _MainTex_TexelSize.xyxy * vec4(-1.0, -1.0, 1.0, 1.0);
  return 0.25 * (texture(_MainTex, vUv + d.xy) + texture(_MainTex, vUv + d.zy) +
                 texture(_MainTex, vUv + d.xw) + texture(_MainTex, vUv + d.zw)).rgb;
}
#endif

#pragma pass Extract
#ifdef FRAGMENT
void main() {
  // Pictures end at white, so the knee lets a threshold of 1 still take the brightest colours.
  vec3 color = Softened();
  float brightness = max(color.r, max(color.g, color.b));
  oColor = vec4(color * smoothstep(_Threshold - 0.1, _Threshold + 0.1, brightness), 1.0);
}
#endif

#pragma pass Shrink
#ifdef FRAGMENT
void main() { oColor = vec4(Softened(), 1.0); }
#endif

#pragma pass Grow
#pragma blend SrcAlpha OneMinusSrcAlpha
#ifdef FRAGMENT
void main() { oColor = vec4(Softened(), _Scatter); }
#endif

#pragma pass Add
#pragma blend One One Zero One
#ifdef FRAGMENT
void main() { oColor = vec4(texture(_MainTex, vUv).rgb * _Tint.rgb, 0.0); }
#endif
