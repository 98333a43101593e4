/*
 * Turns the live particles of a system into one mesh of camera-facing quads, rebuilt at each
 * Submit, and queues it as a single draw. Vertices are computed in world space, and the bounds go
 * through the same conversion, so both agree on where the particles are. The system is looked up
 * on first need and then kept.
 */
#include "platform/render/particles/ParticleSystemRenderer.h"

#include "platform/render/SharedAsset.h"
#include "platform/render/meshes/MeshBuilder.h"
#include "platform/render/pipeline/CameraView.h"
#include "platform/scene/Transform.h"

namespace gannet {
namespace {

Matrix4x4 ParticlesToWorld(const ParticleSystem& system) {
  return system.simulationSpace == ParticleSimulationSpace::World
             ? Matrix4x4(1)
             : system.GetTransform().LocalToWorld();
}

}  // namespace

ParticleSystemRenderer::ParticleSystemRenderer() {
  SetSharedMaterial(&Material::DefaultSprite());
}

Bounds ParticleSystemRenderer::GetBounds() const {
  const ParticleSystem* system = FindSystem();
  if (system == nullptr || system->Particles().empty()) {
    return {GetTransform().GetPosition(), {}};
  }
  Vector3 min = system->Particles()[0].position;
  Vector3 max = min;
  float diagonal = 0;
  for (const Particle& particle : system->Particles()) {
    min = glm::min(min, particle.position);
    max = glm::max(max, particle.position);
    diagonal = std::max(diagonal, Magnitude(particle.size));
  }
  Bounds bounds = Bounds::MinMax(min, max).Transformed(ParticlesToWorld(*system));
  // A quad turned by any angle reaches half its diagonal from its centre, so the full size grows
  // by one diagonal. The factor is at least 1 because particles start at full size: an endSize of
  // 0.5 gives 1, an endSize of 3 gives 3.
  bounds.size += diagonal * std::max(std::abs(system->endSize), 1.0f) *
                 Magnitude(GetTransform().GetLossyScale());
  return bounds;
}

Bounds ParticleSystemRenderer::ComputeLocalBounds() const {
  return GetBounds().Transformed(GetTransform().WorldToLocal());
}

void ParticleSystemRenderer::Submit(const CameraView& view, DrawList& list) {
  const ParticleSystem* system = FindSystem();
  if (system == nullptr || system->Particles().empty()) {
    return;
  }
  const Matrix4x4 toWorld = ParticlesToWorld(*system);
  // The rows of the view's rotation are the camera's axes in world space. Indexing a glm matrix
  // gives columns, hence the transpose.
  const Matrix4x4 viewAxes = glm::transpose(view.worldToView);
  const Vector3 right = viewAxes[0];
  const Vector3 up = viewAxes[1];
  const Vector2 scale = glm::abs(GetTransform().GetLossyScale());
  MeshBuilder& builder = MeshBuilder::Scratch();
  for (const Particle& particle : system->Particles()) {
    const float life = DivideOrZero(particle.age, particle.lifetime);
    // With size 2, scale 1, endSize 0 and life 0.5 this is 2 * 1 * (0.5 / 2) = 0.5, half of the
    // shrunken side.
    const Vector2 half = particle.size * scale * (Lerp(1.0f, system->endSize, life) / 2);
    const float sine = std::sin(particle.rotation * DEG_TO_RAD);
    const float cosine = std::cos(particle.rotation * DEG_TO_RAD);
    builder.AddQuad(MultiplyPoint(toWorld, particle.position),
                    (right * cosine - up * sine) * half.x, (right * sine + up * cosine) * half.y,
                    {0, 0, 1, 1},
                    ToColor32(particle.color * Lerp(Color::WHITE, system->endColor, life)));
  }
  builder.Fill(SharedAsset(mQuads, "Particles"));
  DrawItem item = MakeItem(*mQuads);
  // The vertices are in world space already, so the object's transform must not be applied a
  // second time.
  item.objectToWorld = Matrix4x4(1);
  SubmitSlots(item, list);
}

void ParticleSystemRenderer::OnDestroy() {
  DestroyImmediate(mQuads);
}

ParticleSystem* ParticleSystemRenderer::FindSystem() const {
  if (!mSystem) {
    mSystem = GetComponent<ParticleSystem>();
  }
  return mSystem;
}

}  // namespace gannet
