#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// Skybox is the three colours times the intensity; Flat is `ambientLight` from every side.
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };

// The fog and ambient light that every camera draws with.
struct RenderSettings {
  static RenderSettings& Current();

  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  Color fogColor = Color::GRAY;
  float fogStartDistance = 0;
  float fogEndDistance = 300;
  float fogDensity = 0.01f;

  AmbientMode ambientMode = AmbientMode::Flat;
  Color ambientLight{0.4f, 0.4f, 0.4f, 1};
  Color ambientSkyColor{0.5f, 0.53f, 0.6f, 1};
  Color ambientEquatorColor{0.4f, 0.4f, 0.4f, 1};
  Color ambientGroundColor{0.25f, 0.23f, 0.2f, 1};
  float ambientIntensity = 1;
};

// How a scene brings its own fog and ambient light: they become current when this is created.
class SceneRenderSettings final : public Behaviour {
public:
  RenderSettings settings;

private:
  void Awake() override { RenderSettings::Current() = settings; }
};

}  // namespace gannet
