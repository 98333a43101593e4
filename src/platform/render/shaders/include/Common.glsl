// What the runtime gives every shader, and the helpers that most of them need.

uniform mat4 _ObjectToWorld;
uniform mat4 _ObjectToClip;
uniform mat4 _WorldToView;
uniform mat4 _WorldToClip;
uniform mat4 _ClipToWorld;
uniform vec4 _CameraPosition;
uniform vec4 _CameraPlanes;  // near, far, 1 when orthographic
// The screen is the camera's viewport, or the whole target outside a camera.
uniform vec4 _ScreenSize;    // width, height and their reciprocals
uniform vec2 _ScreenOrigin;  // the viewport's corner in the target's pixels
uniform vec4 _Time;          // seconds since the level began: t / 20, t, 2t, 3t

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aUv0;
layout(location = 5) in vec4 aUv1;
layout(location = 6) in vec4 aUv2;
layout(location = 7) in vec4 aUv3;

#ifdef SKINNED
layout(location = 8) in vec4 aBoneIndices;
layout(location = 9) in vec4 aBoneWeights;
uniform mat4 _Bones[MAX_BONES];

mat4 Skin() {
  ivec4 bone = min(ivec4(aBoneIndices), MAX_BONES - 1);
  return _Bones[bone.x] * aBoneWeights.x + _Bones[bone.y] * aBoneWeights.y +
         _Bones[bone.z] * aBoneWeights.z + _Bones[bone.w] * aBoneWeights.w;
}
vec4 ObjectPosition() { return Skin() * vec4(aPosition, 1.0); }
vec3 ObjectNormal() { return mat3(Skin()) * aNormal; }
#else
vec4 ObjectPosition() { return vec4(aPosition, 1.0); }
vec3 ObjectNormal() { return aNormal; }
#endif

vec3 WorldPosition() { return (_ObjectToWorld * ObjectPosition()).xyz; }
vec3 WorldNormal() { return normalize(transpose(inverse(mat3(_ObjectToWorld))) * ObjectNormal()); }
vec4 ClipPosition() { return _ObjectToClip * ObjectPosition(); }
#endif

#ifdef FRAGMENT
layout(location = 0) out vec4 oColor;

// In pixels from the bottom left of the screen; gl_FragCoord counts from the target's corner.
vec2 ScreenPosition() { return gl_FragCoord.xy - _ScreenOrigin; }
// 0 to 1 across the screen.
vec2 ScreenUv() { return ScreenPosition() * _ScreenSize.zw; }
#endif

// `tiling` is a texture property's companion, such as _MainTex_ST.
vec2 TransformUv(vec2 uv, vec4 tiling) { return uv * tiling.xy + tiling.zw; }

vec3 Grey(vec3 color, float amount) {
  return mix(color, vec3(dot(color, vec3(0.299, 0.587, 0.114))), amount);
}

// 1 inside (xMin, yMin, xMax, yMax), else 0.
float InsideRect(vec2 point, vec4 rect) {
  return float(all(greaterThanEqual(point, rect.xy)) && all(lessThan(point, rect.zw)));
}
