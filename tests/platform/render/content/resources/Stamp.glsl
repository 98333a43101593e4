#pragma shader "Test/Stamp"
#pragma zwrite Off
#pragma cull Off
// Like a planar shadow: each pixel once, and the stencil bit stays set.
#pragma stencil NotEqual 64 Replace 64
#pragma property _Color color 1 1 1 1
#include "Common.glsl"

#ifdef VERTEX
void main() { gl_Position = ClipPosition(); }
#endif

#ifdef FRAGMENT
void main() { oColor = _Color; }
#endif
