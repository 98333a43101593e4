#pragma shader "Test/ScreenUv"
#pragma cull Off
#include "Common.glsl"

#ifdef VERTEX
void main() { gl_Position = ClipPosition(); }
#endif

// Red and green: where the pixel is on the screen, from 0 to 1. Blue: the screen's width over 720.
#ifdef FRAGMENT
void main() { oColor = vec4(ScreenUv(), _ScreenSize.x / 720.0, 1.0); }
#endif
