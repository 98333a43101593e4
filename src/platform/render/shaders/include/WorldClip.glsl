// Clipping of a renderer that sits inside a masked part of the UI.
#include "Common.glsl"
#pragma property _UseClipRect float 0
#pragma property _ClipRect vector 0 0 0 0

#ifdef FRAGMENT
void ClipToWorldRect(vec3 worldPosition) {
  if (_UseClipRect > 0.5 && InsideRect(worldPosition.xy, _ClipRect) == 0.0) {
    discard;
  }
}
#endif
