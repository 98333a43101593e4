// The body of the character shaders: lit, unless ADDITIVE is defined.
#include "Scene.glsl"
#pragma property _MainTex texture white
#pragma property _BaseColor color 1 1 1 1
#pragma property _Alpha float 1
#pragma property _Black float 0
#pragma property _AmbientFactor float 1
#pragma property _EnvironmentPower float 1

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec3 vWorldPosition;
VARYING vec3 vNormal;

#ifdef VERTEX
void main() {
  vUv = TransformUv(aUv0.xy, _MainTex_ST);
  vColor = aColor * _BaseColor;
  vWorldPosition = WorldPosition();
  vNormal = WorldNormal();
  gl_Position = ClipPosition();
}
#endif

#ifdef FRAGMENT
void main() {
  vec4 color = texture(_MainTex, vUv) * vColor;
  color *= vec4(vec3(1.0 - clamp(_Black, 0.0, 1.0)), _Alpha);
  if (color.a <= 0.0) {
    discard;
  }
#ifdef ADDITIVE
  oColor = vec4(color.rgb * FogVisibility(vWorldPosition), color.a);
#else
  vec3 normal = normalize(vNormal);
  color.rgb *= (AmbientLight(normal) * _AmbientFactor + DirectLight(normal)) * _EnvironmentPower;
  oColor = vec4(ApplyFog(color.rgb, vWorldPosition), color.a);
#endif
}
#endif
