// The state and the masking that every shader for UI graphics shares.
#include "Common.glsl"
#pragma queue 3000
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1

uniform vec4 _MeshClipRect;  // of the rectangular masks, in the space of aPosition
uniform float _AlphaClip;    // 1 while a stencil mask is drawn

VARYING vec2 vMeshPosition;

#ifdef VERTEX
void PlaceUiVertex() {
  vMeshPosition = aPosition.xy;
  gl_Position = ClipPosition();
}
#endif

#ifdef FRAGMENT
void WriteUiColor(vec4 color) {
  color.a *= InsideRect(vMeshPosition, _MeshClipRect);
  if (_AlphaClip > 0.5 && color.a < 0.001) {
    discard;
  }
  oColor = color;
}
#endif
