// The depth of the opaque scene, for cameras and passes that ask for it.
#include "Common.glsl"

uniform highp sampler2D _CameraDepthTexture;

// The world position of the opaque surface seen at a point of the target.
vec3 SceneWorldPosition(vec2 uv) {
  vec3 clip = vec3(uv, texture(_CameraDepthTexture, uv).r) * 2.0 - 1.0;
  vec4 world = _ClipToWorld * vec4(clip, 1.0);
  return world.xyz / world.w;
}

// Its distance along the camera's forward axis.
float SceneEyeDepth(vec2 uv) { return -(_WorldToView * vec4(SceneWorldPosition(uv), 1.0)).z; }
