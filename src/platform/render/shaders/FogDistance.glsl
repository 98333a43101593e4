// Full-screen fog that thickens with the distance in front of the camera.
#pragma shader "Fog/Distance"
#define FOG_MEASURE(uv) SceneEyeDepth(uv)
#include "FogPass.glsl"
