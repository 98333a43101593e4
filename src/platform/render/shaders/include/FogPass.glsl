// The body of the full-screen fogs. FOG_MEASURE(uv) gives what _FogBegin and _FogEnd speak of.
#include "FullScreen.glsl"
#include "SceneDepth.glsl"
#pragma property _FogColor color 1 1 1 1
#pragma property _FogIntensity float 0
#pragma property _FogBegin float 0
#pragma property _FogEnd float 0

#ifdef FRAGMENT
void main() {
  float span = _FogEnd == _FogBegin ? 1e-4 : _FogEnd - _FogBegin;
  float depth = clamp((FOG_MEASURE(vUv) - _FogBegin) / span, 0.0, 1.0);
  vec4 scene = texture(_MainTex, vUv);
  oColor = vec4(mix(scene.rgb, _FogColor.rgb, min(depth * _FogIntensity, 1.0)), scene.a);
}
#endif
