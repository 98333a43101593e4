// Glyphs whose quads TextOutline has widened; docs/rich-text.md gives the vertex channels.
#pragma shader "UI/TextOutline"
#include "Ui.glsl"

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec4 vOutlineColor;
VARYING vec4 vGlyphRect;
VARYING vec2 vReach;  // the outline's width in texture coordinates
VARYING float vGrey;

#ifdef VERTEX
void main() {
  PlaceUiVertex();
  vUv = aUv0.xy;
  vColor = aColor * _Color;
  vGrey = aNormal.x;
  bool widened = aNormal.z > 0.0;
  vOutlineColor = widened ? vec4(aUv3.xy, aTangent.zw) : vec4(0.0);
  // A hair wider, so that a strip cut from a single column of a glyph lies inside it.
  vGlyphRect = widened ? vec4(aUv1.xy - 1e-5, aUv2.xy + 1e-5) : vec4(0.0, 0.0, 1.0, 1.0);
  // Every corner was moved out by the width, so this holds at any scale of the text.
  vReach = widened ? max(aUv1.xy - aUv0.xy, aUv0.xy - aUv2.xy) : vec2(0.0);
}
#endif

#ifdef FRAGMENT
const int DIRECTIONS = 12;

// Beyond the glyph's own rectangle the atlas holds its neighbours.
float Coverage(vec2 uv) {
  return texture(_MainTex, uv).a * InsideRect(uv, vGlyphRect);
}

// The inner ring keeps a wide outline from missing thin strokes.
float OutlineCoverage() {
  float sum = 0.0;
  for (int i = 0; i < DIRECTIONS; ++i) {
    float angle = float(i) * 6.2831853 / float(DIRECTIONS);
    vec2 offset = vec2(cos(angle), sin(angle)) * vReach;
    sum += Coverage(vUv + offset) + Coverage(vUv + offset * 0.5);
  }
  return min(sum * 0.5, 1.0);
}

void main() {
  float ink = Coverage(vUv);
  float outline = OutlineCoverage() * vOutlineColor.a * (1.0 - ink);
  float alpha = ink + outline;
  vec3 color = (vColor.rgb * ink + vOutlineColor.rgb * outline) / max(alpha, 1e-4);
  WriteUiColor(vec4(Grey(color, vGrey), alpha * vColor.a));
}
#endif
