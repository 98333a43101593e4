/*
 * Adds a glow to a picture in place. Apply sets up one material, extracts the glow into a texture
 * of half the size, has Spread blur it through a chain of smaller textures, and adds the result to
 * the picture.
 */
#include "platform/render/volumes/Bloom.h"

#include "platform/render/SharedAsset.h"
#include "platform/render/pipeline/Graphics.h"

namespace gannet {
namespace {

// A 1920x1080 picture has a 960x540 glow, and five halvings take that down to 30x16.
constexpr int LEVELS = 5;

// Of the shader "Hidden/Bloom".
enum BloomPass : int { EXTRACT, SHRINK, GROW, ADD };

// Blurs `glow` by mixing ever smaller copies of it back in.
void Spread(RenderTexture& glow, Material& material, int levels) {
  if (levels == 0 || std::min(glow.GetWidth(), glow.GetHeight()) < 4) {
    return;
  }
  // Each level keeps its texture until the deeper levels have blurred it and it has been mixed
  // back into `glow`.
  const TemporaryTexture smaller(glow.GetWidth() / 2, glow.GetHeight() / 2);
  Graphics::Blit(&glow, smaller.Get(), &material, SHRINK);
  Spread(*smaller, material, levels - 1);
  Graphics::Blit(smaller.Get(), &glow, &material, GROW);
}

}  // namespace

void Bloom::BlendTowards(const Bloom& other, float weight) {
  intensity.BlendTowards(other.intensity, weight);
  threshold.BlendTowards(other.threshold, weight);
  scatter.BlendTowards(other.scatter, weight);
  tint.BlendTowards(other.tint, weight);
}

void Bloom::Apply(RenderTexture& picture) const {
  if (!IsActive()) {
    return;
  }
  // Static, so that later calls can use the same material; all values are therefore set anew each
  // time.
  static Ref<Material> held;
  Material& material = SharedAsset(held, "Bloom");
  material.SetShader(Shader::Find("Hidden/Bloom"));
  material.SetFloat("_Threshold", threshold.value);
  material.SetFloat("_Scatter", Clamp01(scatter.value));
  material.SetColor("_Tint", tint.value * intensity.value);

  // Rounding up keeps a side of one pixel at one instead of zero.
  const TemporaryTexture glow((picture.GetWidth() + 1) / 2, (picture.GetHeight() + 1) / 2);
  Graphics::Blit(&picture, glow.Get(), &material, EXTRACT);
  Spread(*glow, material, LEVELS);
  Graphics::Blit(glow.Get(), &picture, &material, ADD);
}

}  // namespace gannet
