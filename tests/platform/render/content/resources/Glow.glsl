#pragma shader "Test/Glow"
#pragma keywords EXTRA
#pragma property _Red float 0
#pragma property _DstBlend float 0
#pragma blend One [_DstBlend]
#include "Common.glsl"

uniform vec4 _Extra;

#ifdef VERTEX
void main() { gl_Position = ClipPosition(); }
#endif

#ifdef FRAGMENT
void main() {
  oColor = vec4(_Red, 0.0, 0.0, 1.0);
#ifdef EXTRA
  oColor += _Extra;
#endif
}
#endif
