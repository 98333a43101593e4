#pragma shader "Hidden/SeparableBlurPlus"
#include "Blur.glsl"
#pragma property offsets vector 0 0 0 0

#ifdef FRAGMENT
void main() { oColor = BlurAlong(offsets.xy); }
#endif
