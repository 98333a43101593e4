// The body of the mesh shaders: a tinted texture with fog, lit when LIT is defined.
//
// _GLTF is for the materials of model files. Their _BaseColor and _EmissionColor are linear, so
// each is multiplied with its texture's colour decoded to linear, and the product is encoded to
// display values before it meets the vertex colour, _Color and the light, which are display values
// as everywhere else. Texels are filtered as they are stored, as every texture's are. Each of their
// textures reads the coordinate set in the w of its _UvU, moved by _UvU and _UvV. A back face is
// lit as the front is.
#include "Scene.glsl"
#include "WorldClip.glsl"
#pragma keywords _GLTF
#pragma property _MainTex texture white
#pragma property _BaseColor color 1 1 1 1
#pragma property _Color color 1 1 1 1
#pragma property _Cutoff float 0
#pragma property _Cull float 2
#pragma property _MainTex_UvU vector 1 0 0 0
#pragma property _MainTex_UvV vector 0 1 0 0
#pragma property _EmissionMap texture white
#pragma property _EmissionColor color 0 0 0 1
#pragma property _EmissionMap_UvU vector 1 0 0 0
#pragma property _EmissionMap_UvV vector 0 1 0 0
#pragma property _OcclusionMap texture white
#pragma property _OcclusionStrength float 0
#pragma property _OcclusionMap_UvU vector 1 0 0 0
#pragma property _OcclusionMap_UvV vector 0 1 0 0
#pragma cull [_Cull]

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec3 vWorldPosition;
#ifdef LIT
VARYING vec3 vNormal;
#endif
#ifdef _GLTF
VARYING vec4 vUvSets;     // the first two
VARYING float vMirrored;  // 1 where the object is mirrored, which turns its faces
#endif

#ifdef VERTEX
#ifdef _BEND_ON
uniform vec4 _Bend;
#endif

void main() {
  vUv = TransformUv(aUv0.xy, _MainTex_ST);
#ifdef _GLTF
  vColor = aColor * _Color;
  vUvSets = vec4(aUv0.xy, aUv1.xy);
  vMirrored = float(determinant(mat3(_ObjectToWorld)) < 0.0);
#else
  vColor = aColor * _BaseColor * _Color;
#endif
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
#ifdef _GLTF
vec2 ModelUv(vec4 u, vec4 v) {
  vec3 uv = vec3(u.w > 0.5 ? vUvSets.zw : vUvSets.xy, 1.0);
  return vec2(dot(u.xyz, uv), dot(v.xyz, uv));
}

vec3 EncodeSrgb(vec3 linear) {
  linear = clamp(linear, 0.0, 1.0);
  return mix(linear * 12.92, 1.055 * pow(linear, vec3(1.0 / 2.4)) - 0.055,
             step(0.0031308, linear));
}

vec4 DecodeSrgb(vec4 display) {
  vec3 linear = mix(display.rgb / 12.92, pow((display.rgb + 0.055) / 1.055, vec3(2.4)),
                    step(0.04045, display.rgb));
  return vec4(linear, display.a);
}
#endif

void main() {
  ClipToWorldRect(vWorldPosition);
#ifdef _GLTF
  vec2 uv = TransformUv(ModelUv(_MainTex_UvU, _MainTex_UvV), _MainTex_ST);
  vec4 base = DecodeSrgb(texture(_MainTex, uv)) * _BaseColor;
  vec4 color = vec4(EncodeSrgb(base.rgb), base.a) * vColor;
#else
  vec4 color = texture(_MainTex, vUv) * vColor;
#endif
  if (color.a < _Cutoff) {
    discard;
  }
#ifdef LIT
  vec3 normal = normalize(vNormal);
#ifdef _GLTF
  if (gl_FrontFacing == (vMirrored > 0.5)) {
    normal = -normal;
  }
  float occlusion =
      1.0 + _OcclusionStrength *
                (texture(_OcclusionMap, ModelUv(_OcclusionMap_UvU, _OcclusionMap_UvV)).r - 1.0);
  color.rgb *= AmbientLight(normal) * occlusion + DirectLight(normal);
  vec4 glow = texture(_EmissionMap, ModelUv(_EmissionMap_UvU, _EmissionMap_UvV));
  color.rgb += EncodeSrgb(_EmissionColor.rgb * DecodeSrgb(glow).rgb);
#else
  color.rgb *= AmbientLight(normal) + DirectLight(normal);
#endif
#endif
#ifdef ADDITIVE
  // Light that is added must fade to nothing in the fog, not to the fog's colour.
  oColor = vec4(color.rgb * FogVisibility(vWorldPosition), color.a);
#else
  oColor = vec4(ApplyFog(color.rgb, vWorldPosition), color.a);
#endif
}
#endif
