#pragma shader "Character"
#pragma queue 2450
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#include "CharacterSurface.glsl"
