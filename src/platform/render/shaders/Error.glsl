// Stands in for a shader that is missing or does not compile.
#pragma shader "Hidden/Error"
#pragma cull Off
#include "Common.glsl"

#ifdef VERTEX
void main() { gl_Position = ClipPosition(); }
#endif

#ifdef FRAGMENT
void main() { oColor = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
