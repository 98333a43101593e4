#pragma once

#include "platform/render/RenderSettings.h"
#include "platform/scene/SceneManager.h"

namespace gannet {

// Shares the one scene fog among those who want it for a while: a stack of settings by owner id,
// whose top is shown, and under which lies the loaded scene's own fog. The static operations go to
// the live instance and do nothing without one.
class FogSetting final : public Behaviour {
public:
  struct Param {
    int identity = 0;  // the owner; 0 is the scene
    bool enable = false;
    FogMode mode{};
    Color color = Color::CLEAR;
    float startDis = 0;
    float endDis = 0;
    float density = 0;

    std::string ToString() const;
  };

  // Makes the instance, which outlives scene loads, unless there is one.
  static void Init();
  static void Push(int id, FogMode mode, Color color, float startDis, float endDis, float density);
  static void Pop(int id);
  // The switch of the scene's own fog; owners' settings ignore it.
  static void SetEnable(bool enable);
  static bool IsEnable();

  // An id that is on the stack comes to the top with the values that it was first pushed with.
  void _Push(int id, FogMode mode, Color color, float startDis, float endDis, float density);
  void _Pop(int id);
  void _SetEnable(bool enable);

private:
  void Awake() override { _instance = this; }
  void Start() override;
  void OnDestroy() override;
  void OnSceneLoaded(const Scene& scene, LoadSceneMode mode);
  void ApplyTop() const { _Set(list.empty() ? sceneParam : list.back()); }
  void _Set(const Param& param) const;

  static Ref<FogSetting> _instance;

  Param sceneParam;
  std::vector<Param> list;  // bottom first
  bool sceneSwitch = true;
};

}  // namespace gannet
