// The state and the vertex stage of a shader that is used in blits.
#include "Common.glsl"
#pragma cull Off
#pragma zwrite Off
#pragma ztest Disabled
#pragma property _MainTex texture white

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vUv = aUv0.xy;
  gl_Position = vec4(aPosition, 1.0);
}
#endif
