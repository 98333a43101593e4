#pragma shader "Hidden/Copy"
#include "FullScreen.glsl"

#ifdef FRAGMENT
void main() { oColor = texture(_MainTex, TransformUv(vUv, _MainTex_ST)); }
#endif
