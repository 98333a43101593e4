// The body of the mesh shaders: a tinted texture with fog, lit when LIT is defined.
#include "Scene.glsl"
#include "WorldClip.glsl"
#pragma property _MainTex texture white
#pragma property _BaseColor color 1 1 1 1
#pragma property _Color color 1 1 1 1
#pragma property _Cutoff float 0
#pragma property _Cull float 2
#pragma cull [_Cull]

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec3 vWorldPosition;
#ifdef LIT
VARYING vec3 vNormal;
#endif

#ifdef VERTEX
#ifdef _BEND_ON
uniform vec4 _Bend;
#endif

void main() {
  vUv = TransformUv(aUv0.xy, _MainTex_ST);
  vColor = aColor * _BaseColor * _Color;
  vWorldPosition = WorldPosition();
#ifdef LIT
  vNormal = WorldNormal();
#endif
#ifdef _BEND_ON
  vec2 away = vWorldPosition.xz - _CameraPosition.xz;
  gl_Position = _WorldToClip * vec4(vWorldPosition + _Bend.xyz * dot(away, away), 1.0);
#else
  gl_Position = ClipPosition();
#endif
}
#endif

#ifdef FRAGMENT
void main() {
  ClipToWorldRect(vWorldPosition);
  vec4 color = texture(_MainTex, vUv) * vColor;
  if (color.a < _Cutoff) {
    discard;
  }
#ifdef LIT
  vec3 normal = normalize(vNormal);
  color.rgb *= AmbientLight(normal) + DirectLight(normal);
#endif
#ifdef ADDITIVE
  // Light that is added must fade to nothing in the fog, not to the fog's colour.
  oColor = vec4(color.rgb * FogVisibility(vWorldPosition), color.a);
#else
  oColor = vec4(ApplyFog(color.rgb, vWorldPosition), color.a);
#endif
}
#endif
