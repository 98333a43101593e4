// The scene's fog, ambient light and directional light.
#include "Common.glsl"

uniform vec4 _SceneFogColor;
uniform vec4 _SceneFog;  // mode (0 when off), start, end, density
uniform vec4 _AmbientSky;
uniform vec4 _AmbientEquator;
uniform vec4 _AmbientGround;
uniform vec4 _LightDirection;  // towards the light
uniform vec4 _LightColor;

// How much of a surface shows through the fog: 1 all of it, 0 none.
float FogVisibility(vec3 worldPosition) {
  float depth = max(-(_WorldToView * vec4(worldPosition, 1.0)).z, 0.0);
  float thickness = _SceneFog.w * depth;
  switch (int(_SceneFog.x)) {
    case 1:
      return clamp((_SceneFog.z - depth) / max(_SceneFog.z - _SceneFog.y, 1e-4), 0.0, 1.0);
    case 2:
      return min(exp(-thickness), 1.0);
    case 3:
      return exp(-thickness * thickness);
  }
  return 1.0;
}

vec3 ApplyFog(vec3 color, vec3 worldPosition) {
  return mix(_SceneFogColor.rgb, color, FogVisibility(worldPosition));
}

vec3 AmbientLight(vec3 normal) {
  vec3 pole = normal.y > 0.0 ? _AmbientSky.rgb : _AmbientGround.rgb;
  return mix(_AmbientEquator.rgb, pole, abs(normal.y));
}

vec3 DirectLight(vec3 normal) {
  return _LightColor.rgb * max(dot(normal, _LightDirection.xyz), 0.0);
}
