// For the glowing parts of a model. A model view sets the factors so that they leave its texture's
// alpha alone.
#pragma shader "Character/Additive"
#pragma queue 3000
#pragma property _SRC_Color float 5
#pragma property _DST_Color float 1
#pragma property _SRC_Alpha float 5
#pragma property _DST_Alpha float 1
#pragma blend [_SRC_Color] [_DST_Color] [_SRC_Alpha] [_DST_Alpha]
#pragma zwrite Off
#define ADDITIVE
#include "CharacterSurface.glsl"
