/*
 * Shows one fog at a time out of several that are asked for. Requests come in through the static
 * functions, which pass them to the live instance, and each change to the list or to the switch
 * ends in ApplyTop, which writes one entry to the current render settings. The entry under the
 * list is read from those settings when a scene has loaded, so that the scene's own fog can return
 * once the last owner has popped.
 */
#include "world/fog/FogSetting.h"

#include "platform/types/Converter.h"

namespace gannet {
namespace {

std::string ModeName(FogMode mode) {
  for (const auto& [name, number] : TypeOf<FogMode>().constants) {
    if (number.Equals(mode)) {
      return name;
    }
  }
  // A mode without a named constant comes out as the text of its value.
  return Value(mode).ToString();
}

}  // namespace

Ref<FogSetting> FogSetting::_instance;

std::string FogSetting::Param::ToString() const {
  const auto text = [](const auto& value) { return ToValue(value).ToString(); };
  return fmt::format("Param {}: enable:{},mode:{},Color:{},StartDis:{},EndDis:{},Density:{}",
                     identity, text(enable), ModeName(mode), text(color), text(startDis),
                     text(endDis), text(density));
}

void FogSetting::Init() {
  if (!_instance) {
    const Ref<GameObject> holder = Create<GameObject>("Fog Setting");
    holder->AddComponent<FogSetting>();
    DontDestroyOnLoad(*holder);
  }
}

void FogSetting::Push(int id, FogMode mode, Color color, float startDis, float endDis,
                      float density) {
  if (_instance) {
    _instance->_Push(id, mode, color, startDis, endDis, density);
  }
}

void FogSetting::Pop(int id) {
  if (_instance) {
    _instance->_Pop(id);
  }
}

void FogSetting::SetEnable(bool enable) {
  if (_instance) {
    _instance->_SetEnable(enable);
  }
}

bool FogSetting::IsEnable() {
  // With an instance this is the scene's switch, which can be off while an owner's fog is on.
  return _instance ? _instance->sceneSwitch : RenderSettings::Current().fog;
}

void FogSetting::_Push(int id, FogMode mode, Color color, float startDis, float endDis,
                       float density) {
  if (const auto known = std::ranges::find(list, id, &Param::identity); known != list.end()) {
    // With ids 1, 2, 3 listed, pushing 1 gives 2, 3, 1: the others keep their order.
    std::rotate(known, known + 1, list.end());
  } else {
    list.push_back({id, true, mode, color, startDis, endDis, density});
  }
  ApplyTop();
}

void FogSetting::_Pop(int id) {
  std::erase_if(list, [id](const Param& param) { return param.identity == id; });
  ApplyTop();
}

void FogSetting::_SetEnable(bool enable) {
  sceneSwitch = enable;
  ApplyTop();
}

void FogSetting::_Set(const Param& param) const {
  RenderSettings& settings = RenderSettings::Current();
  // The switch counts for identity 0 alone, so an owner that took 0 as its id would obey it too.
  settings.fog = param.enable && (param.identity != 0 || sceneSwitch);
  // A setting that is off leaves the mode, colour and distances as they were.
  if (!param.enable) {
    return;
  }
  settings.fogMode = param.mode;
  settings.fogColor = param.color;
  if (param.mode == FogMode::Linear) {
    settings.fogStartDistance = param.startDis;
    settings.fogEndDistance = param.endDis;
  } else {
    settings.fogDensity = param.density;
  }
}

void FogSetting::Start() {
  SceneManager::sceneLoaded += MethodCallback(this, &FogSetting::OnSceneLoaded);
}

void FogSetting::OnDestroy() {
  _instance = nullptr;
  SceneManager::sceneLoaded -= MethodCallback(this, &FogSetting::OnSceneLoaded);
}

void FogSetting::OnSceneLoaded(const Scene& scene, LoadSceneMode /*mode*/) {
  // A scene loaded beside the active one leaves the remembered fog alone.
  if (&scene != &SceneManager::GetActiveScene()) {
    return;
  }
  const RenderSettings& now = RenderSettings::Current();
  sceneParam = {0,
                now.fog,
                now.fogMode,
                now.fogColor,
                now.fogStartDistance,
                now.fogEndDistance,
                now.fogDensity};
  sceneSwitch = now.fog;
}

}  // namespace gannet
