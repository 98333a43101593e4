// A lit surface that a BendWorld curves: a vertex moves by _Bend times the square of its distance
// from the camera over the ground.
#pragma shader "Lit/Bend"
#pragma keywords _BEND_ON
#define LIT
#include "Surface.glsl"
