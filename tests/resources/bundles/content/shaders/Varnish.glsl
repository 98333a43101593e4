#pragma shader "Varnish"
#include "Common.glsl"

#ifdef VERTEX
void main() { gl_Position = ClipPosition(); }
#endif
#ifdef FRAGMENT
void main() { oColor = vec4(1); }
#endif
