// The body of the image shaders, which differ in the default of _Gray only.
#include "Ui.glsl"
#pragma property _IsGray float 0
#pragma property _UVOffset vector 0 0 0 0
#pragma property _Rotate float 0
#pragma property _Scale float 1

VARYING vec2 vUv;
VARYING vec4 vColor;
#ifdef GREY
VARYING float vGrey;
#endif

#ifdef VERTEX
// A vertex colour of (7, light, 0) or (1, light, 0), in bytes, asks for grey without a material
// of its own, so the graphic stays in its batch.
bool IsGreyMarker(vec4 color) {
  vec3 bytes = floor(color.rgb * 255.0 + 0.5);
  return bytes.b == 0.0 && (bytes.r == 7.0 || bytes.r == 1.0);
}

vec2 MoveUv(vec2 uv) {
  if (_Rotate != 0.0 || _Scale != 1.0) {
    float angle = radians(_Rotate);
    uv = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * (uv - 0.5) * _Scale + 0.5;
  }
  return TransformUv(uv, _MainTex_ST) + _UVOffset.xy;
}

void main() {
  PlaceUiVertex();
  vUv = MoveUv(aUv0.xy);
  bool marked = IsGreyMarker(aColor);
  vColor = (marked ? vec4(vec3(1.0 + aColor.g), aColor.a) : aColor) * _Color;
#ifdef GREY
  vGrey = marked ? 1.0 : clamp(max(_Gray, _IsGray), 0.0, 1.0);
#endif
}
#endif

#ifdef FRAGMENT
void main() {
  vec4 color = texture(_MainTex, vUv) * vColor;
#ifdef GREY
  color.rgb = Grey(color.rgb, vGrey);
#endif
  WriteUiColor(color);
}
#endif
