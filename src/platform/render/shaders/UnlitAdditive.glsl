#pragma shader "Unlit/Additive"
#pragma queue 3000
#pragma blend SrcAlpha One Zero One
#pragma zwrite Off
#define ADDITIVE
#include "Surface.glsl"
