// Full-screen fog by world height. It lies on the ground when _FogEnd is below _FogBegin.
#pragma shader "Fog/Height"
#define FOG_MEASURE(uv) SceneWorldPosition(uv).y
#include "FogPass.glsl"
