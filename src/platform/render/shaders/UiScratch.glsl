#pragma shader "UI/Scratch"
// A picture that shows only where its mask is black: the prize of a scratch card.
#pragma property _SeconTex texture white
#include "Ui.glsl"

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
  PlaceUiVertex();
  vUv = aUv0.xy;
  vColor = aColor * _Color;
}
#endif

#ifdef FRAGMENT
void main() {
  vec4 color = texture(_MainTex, vUv) * vColor;
  color.a *= 1.0 - texture(_SeconTex, TransformUv(vUv, _SeconTex_ST)).r;
  WriteUiColor(color);
}
#endif
