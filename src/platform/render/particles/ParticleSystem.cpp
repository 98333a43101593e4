/*
 * Simulates the live particles of a system once a frame and emits new ones by rate and by burst.
 * LateUpdate moves the old particles before it advances the cycle, so a new one is first seen at
 * age 0 where it started. mState and mEmitting are separate: a system that does not loop stays
 * Playing after its cycle until the last particle dies, and a stopped one still moves those it
 * has.
 */
#include "platform/render/particles/ParticleSystem.h"

#include <random>

#include "platform/render/particles/ParticleSystemRenderer.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace gannet {
namespace {

constexpr float GRAVITY = 9.81f;

// Particles have numbers of their own, so that effects do not disturb a script's seeded ones.
float Chance() {
  static std::minstd_rand engine;
  return std::generate_canonical<float, 24>(engine);
}

// The fraction is clamped, so the factor lies between 0 and 2 and does not flip the sign. 5 with a
// fraction of 0.2 gives 4 to 6.
float Around(float value, float fraction) {
  return value * (1 + (2 * Chance() - 1) * Clamp01(fraction));
}

// Evenly spread over the unit sphere, because slices of equal height along Z have equal area.
Vector3 AnyDirection() {
  const float z = 2 * Chance() - 1;
  const float angle = 2 * PI * Chance();
  return {Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z};
}

Ray OnMesh(const Mesh& mesh) {
  const size_t triangles = mesh.IsDrawable() ? mesh.Indices().size() / 3 : 0;
  if (triangles == 0) {
    return {};
  }
  // Triangles are equally likely whatever their size. The min keeps a product that rounds up to
  // the count from indexing past the end.
  const size_t first = 3 * std::min(Truncate<size_t>(Chance() * triangles), triangles - 1);
  const auto corner = [&](size_t k) { return mesh.Vertices()[mesh.Indices()[first + k]].position; };
  // The square root evens out the points: without it they would crowd at corner 0, where the
  // triangle is narrow.
  return {Lerp(corner(0), Lerp(corner(1), corner(2), Chance()), std::sqrt(Chance())),
          Normalized(Cross(corner(1) - corner(0), corner(2) - corner(0)))};
}

}  // namespace

template <class Function>
void ParticleSystem::ForSystems(bool withChildren, Function action) {
  if (!withChildren) {
    return action(*this);
  }
  for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(true)) {
    action(*system);
  }
}

void ParticleSystem::Play(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& system) {
    // Restarts the cycle if the system is stopped or only living out its last particles. A paused
    // one goes on from its cycle time, with mEmitting as it was.
    if (system.IsStopped() || (system.IsPlaying() && !system.mEmitting)) {
      system.mCycleTime = system.mOwed = 0;
      system.mEmitting = true;
    }
    system.mState = State::Playing;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& system) {
    // A stopped system without particles has nothing to freeze and stays stopped.
    if (system.IsPlaying() || !system.mParticles.empty()) {
      system.mState = State::Paused;
    }
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& system) {
    system.mState = State::Stopped;
    system.mEmitting = false;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& system) { system.mParticles.clear(); });
}

void ParticleSystem::Emit(int count) {
  // Particles beyond the room are dropped, not owed: 20 asked for with 990 of 1000 alive gives 10.
  // A negative count or room gives none.
  const int room = Clamp(maxParticles, 0, MAX_PARTICLES) - GetParticleCount();
  for (int i = 0; i < std::min(count, room); ++i) {
    mParticles.push_back(MakeParticle());
  }
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) {
    Play(false);
  }
}

void ParticleSystem::OnDisable() {
  Stop(false);
  Clear(false);
}

void ParticleSystem::LateUpdate() {
  const float deltaTime = Time::DeltaTime() * simulationSpeed;
  // Written as a negation so that a NaN step is skipped along with zero and negative ones.
  if (IsPaused() || !(deltaTime > 0)) {
    return;
  }
  Move(deltaTime);
  if (mEmitting) {
    AdvanceCycle(deltaTime);
  } else if (mParticles.empty()) {
    mState = State::Stopped;
  }
}

void ParticleSystem::Move(float deltaTime) {
  // Gravity points down in the world, so for local particles it is turned into the object's axes.
  // Velocity changes before position, so this step's pull already counts in this step's movement.
  Vector3 pull = UP * (-GRAVITY * gravityModifier * deltaTime);
  if (simulationSpace != ParticleSimulationSpace::World) {
    pull = GetTransform().InverseTransformDirection(pull);
  }
  for (Particle& particle : mParticles) {
    particle.age += deltaTime;
    particle.velocity += pull;
    particle.position += particle.velocity * deltaTime;
    particle.rotation += rotationSpeed * deltaTime;
  }
  std::erase_if(mParticles,
                [](const Particle& particle) { return !(particle.age < particle.lifetime); });
}

void ParticleSystem::AdvanceCycle(float deltaTime) {
  const float cycle = Clamp(duration, 0.01f, 1e6f);
  const float end = mCycleTime + deltaTime;
  // Without looping, the last step earns particles only up to the end of the cycle. This turns
  // negative if `duration` was cut below the time already played, which the clamp below makes 0.
  const float emittingTime = loop ? deltaTime : std::min(end, cycle) - mCycleTime;
  mOwed += Clamp(rateOverTime * emittingTime, 0, MAX_PARTICLES);
  // Whole particles are emitted and the fraction is carried over. At rate 10 and steps of 0.25 s,
  // 2.5 are owed: 2 come now, and the next step's 3.0 gives 3.
  Emit(Truncate(mOwed));
  mOwed -= std::floor(mOwed);

  EmitBursts(mCycleTime, std::min(end, cycle));
  mCycleTime = end;
  if (end >= cycle) {
    mEmitting = loop;
    // With a cycle of 5, a step from 4.9 to 5.2 fires bursts in [4.9, 5) above and in [0, 0.2)
    // here. Without looping the second window is empty.
    mCycleTime = loop ? Clamp(Repeat(end, cycle), 0, cycle) : 0;
    EmitBursts(0, mCycleTime);
  }
}

void ParticleSystem::EmitBursts(float from, float to) {
  for (const ParticleBurst& burst : bursts) {
    // The end is excluded, so a burst on the border of two steps fires in the later one only.
    if (burst.time >= from && burst.time < to) {
      Emit(burst.count);
    }
  }
}

Particle ParticleSystem::MakeParticle() const {
  const Ray start = PickStart();
  Particle particle{
      .position = start.origin,
      .velocity = start.direction * Around(startSpeed, randomness),
      .size = (startSize3D ? Vector2(startSizeXYZ) : Vector2(startSize)) * Around(1, randomness),
      .color = startColor,
      .rotation = startRotation,
      .lifetime = Around(startLifetime, randomness)};
  // World particles are converted once, at birth, and do not follow the object afterwards.
  if (simulationSpace == ParticleSimulationSpace::World) {
    particle.position = GetTransform().TransformPoint(particle.position);
    particle.velocity = GetTransform().TransformVector(particle.velocity);
  }
  return particle;
}

Ray ParticleSystem::PickStart() const {
  switch (shape) {
    case ParticleShape::Sphere: {
      const Vector3 direction = AnyDirection();
      // The cube root fills the volume evenly: half the radius holds an eighth of it, and a chance
      // of 0.125 gives 0.5.
      return {direction * shapeRadius * std::cbrt(Chance()), direction};
    }
    case ParticleShape::Cone: {
      // One number sets both distance and tilt, so the centre shoots straight and the rim leans
      // out fully. A chance of 0.25 gives 0.5: with radius 1 and angle 25, a start 0.5 from the
      // axis, tilted 12.5 degrees.
      const float fromAxis = std::sqrt(Chance());
      const Quaternion turn = AngleAxis(360 * Chance(), FORWARD);
      return {turn * RIGHT * (fromAxis * shapeRadius),
              turn * AngleAxis(fromAxis * shapeAngle, UP) * FORWARD};
    }
    case ParticleShape::Box:
      return {(Vector3{Chance(), Chance(), Chance()} - 0.5f) * shapeSize, FORWARD};
    case ParticleShape::Mesh:
      return shapeMesh ? OnMesh(*shapeMesh) : Ray();
    default:
      return {};
  }
}

void ParticleSystem::OnAttached() {
  GetGameObject().GetOrAddComponent<ParticleSystemRenderer>();
}

}  // namespace gannet
