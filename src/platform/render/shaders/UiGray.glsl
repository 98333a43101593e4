#pragma shader "UI/Gray"
#pragma property _Gray float 1
#include "UiImage.glsl"
