#pragma once

#include <span>

#include "platform/render/meshes/Mesh.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

enum class ParticleShape { Point, Sphere, Cone, Box, Mesh };
enum class ParticleSimulationSpace { Local, World };

// Particles that come all at once, at a time of each cycle.
struct ParticleBurst {
  float time = 0;
  int count = 0;
};

// One live particle, in the system's simulation space.
struct Particle {
  Vector3 position;
  Vector3 velocity;
  Vector2 size{1};
  Color color;
  float rotation = 0;
  float age = 0;
  float lifetime = 0;
};

// Emits and moves simple particles. The ParticleSystemRenderer on its object, which it adds when
// there is none, draws them. Deactivating the object clears them.
class ParticleSystem final : public Behaviour {
public:
  static constexpr int MAX_PARTICLES = 20000;

  // `withChildren` takes in the systems below the object, inactive ones too.
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  // No more are emitted; those alive live on.
  void Stop(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);

  bool IsPlaying() const { return mState == State::Playing; }
  bool IsPaused() const { return mState == State::Paused; }
  bool IsStopped() const { return mState == State::Stopped; }
  int GetParticleCount() const { return static_cast<int>(mParticles.size()); }
  std::span<const Particle> Particles() const { return mParticles; }

  float duration = 5;  // of one cycle
  bool loop = true;
  bool playOnAwake = true;
  float simulationSpeed = 1;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  int maxParticles = 1000;

  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;

  // A cone opens along the object's forward axis; a box and a point emit along it.
  ParticleShape shape = ParticleShape::Cone;
  float shapeRadius = 1;
  float shapeAngle = 25;
  Vector3 shapeSize{1};
  Ref<Mesh> shapeMesh;

  float startLifetime = 5;
  float startSpeed = 5;
  float startSize = 1;
  bool startSize3D = false;  // `startSizeXYZ` counts in place of `startSize`
  Vector3 startSizeXYZ{1};
  float startRotation = 0;
  Color startColor = Color::WHITE;
  // Lifetime, speed and size differ by up to this fraction either way.
  float randomness = 0;

  float gravityModifier = 0;
  float rotationSpeed = 0;
  // Factors that size and colour reach at the end of a particle's life.
  float endSize = 1;
  Color endColor = Color::WHITE;

private:
  enum class State { Stopped, Playing, Paused };

  void OnAttached() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  template <class Function>
  void ForSystems(bool withChildren, Function action);
  void Move(float deltaTime);
  void AdvanceCycle(float deltaTime);
  void EmitBursts(float from, float to);
  Particle MakeParticle() const;
  Ray PickStart() const;

  std::vector<Particle> mParticles;
  State mState = State::Stopped;
  bool mEmitting = false;
  float mCycleTime = 0;
  float mOwed = 0;  // the fraction of a particle that the rate has built up
};

}  // namespace gannet
