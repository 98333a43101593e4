#pragma shader "Hidden/Copy"
#include "FullScreen.glsl"

#ifdef FRAGMENT
void main() { oColor = texture(_MainTex, vUv); }
#endif
