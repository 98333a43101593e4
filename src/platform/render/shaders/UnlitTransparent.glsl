#pragma shader "Unlit/Transparent"
#pragma queue 3000
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma zwrite Off
#include "Surface.glsl"
