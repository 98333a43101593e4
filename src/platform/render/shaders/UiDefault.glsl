#pragma shader "UI/Default"
#pragma property _Gray float 0
#include "UiImage.glsl"
