#pragma shader "Unlit/Texture"
#include "Surface.glsl"
