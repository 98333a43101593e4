// The state and the masking that every shader for UI graphics shares.
#include "Common.glsl"
#pragma queue 3000
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1

// The pipeline defines CLIP_RECT for a graphic inside rectangular masks, and ALPHA_CLIP while a
// stencil mask is drawn. Without them a pixel costs no more than its colour, which matters on a
// rasteriser in software.
#ifdef CLIP_RECT
uniform vec4 _MeshClipRect;  // of the rectangular masks, in the space of aPosition
VARYING vec2 vMeshPosition;
#endif

#ifdef VERTEX
void PlaceUiVertex() {
#ifdef CLIP_RECT
  vMeshPosition = aPosition.xy;
#endif
  gl_Position = ClipPosition();
}
#endif

#ifdef FRAGMENT
void WriteUiColor(vec4 color) {
#ifdef CLIP_RECT
  color.a *= InsideRect(vMeshPosition, _MeshClipRect);
#endif
#ifdef ALPHA_CLIP
  if (color.a < 0.001) {
    discard;
  }
#endif
  oColor = color;
}
#endif
