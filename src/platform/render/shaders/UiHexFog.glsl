// The fog over a hex overlay, for an image that covers the overlay's element. The mask has a pixel
// for each cell: red is fog, and green makes that fog melt away as _DissolveValue goes to 1.
#pragma shader "UI/HexFog"
#include "Ui.glsl"
#pragma property _MaskTex texture white
#pragma property _MaskScale vector 1 1 1 1
#pragma property _DissolveValue float 0
// How far the odd rows stand to the right, in cells: 0.5 for an overlay with isODD.
#pragma property _RowShift float -0.5

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec2 vCell;

#ifdef VERTEX
void main() {
  PlaceUiVertex();
  vUv = TransformUv(aUv0.xy, _MainTex_ST);
  vColor = aColor * _Color;
  // _MaskScale reckons with rows 1.415 sizes apart, and they are 1.5.
  vCell = (aUv0.xy - 0.5) * 2.0 * _MaskScale.xy / _MaskScale.zw * vec2(1.0, 1.415 / 1.5);
}
#endif

#ifdef FRAGMENT
float FogOfRow(float row) {
  vec2 cell = vec2(vCell.x - mod(row, 2.0) * _RowShift, row);
  vec2 mask = texture(_MaskTex, 0.5 + (cell + 0.5) * 0.5 * _MaskScale.zw).rg;
  return mask.r - mask.g * clamp(_DissolveValue, 0.0, 1.0);
}

void main() {
  float row = floor(vCell.y);
  float fog = mix(FogOfRow(row), FogOfRow(row + 1.0), vCell.y - row);
  vec4 color = texture(_MainTex, vUv) * vColor;
  WriteUiColor(vec4(color.rgb, color.a * smoothstep(0.1, 0.9, fog)));
}
#endif
