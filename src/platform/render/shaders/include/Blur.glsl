// Seven weighted samples of _MainTex along a line, `stride` apart.
#include "FullScreen.glsl"

#ifdef FRAGMENT
vec3 SamplePair(vec2 offset) {
  return texture(_MainTex, vUv + offset).rgb + texture(_MainTex, vUv - offset).rgb;
}

vec4 BlurAlong(vec2 stride) {
  return vec4(0.4 * texture(_MainTex, vUv).rgb + 0.15 * SamplePair(stride) +
              0.1 * SamplePair(2.0 * stride) + 0.05 * SamplePair(3.0 * stride), 1.0);
}
#endif
