#include "world/fog/Types.h"

#include "platform/types/TypeRegistry.h"
#include "world/fog/FogSetting.h"
#include "world/fog/FogTrack.h"

namespace gannet {

void RegisterFogTypes(TypeRegistry& types) {
  types.Class<FogSetting, Behaviour>("FogSetting")
      .Static("Init", &FogSetting::Init)
      .Static("Push", &FogSetting::Push)
      .Static("Pop", &FogSetting::Pop)
      .Static("SetEnable", &FogSetting::SetEnable)
      .Static("IsEnable", &FogSetting::IsEnable)
      .Method("_Push", &FogSetting::_Push)
      .Method("_Pop", &FogSetting::_Pop);
  types.Class<FogTrack, TrackAsset>("FogTrack").Hidden();
  types.Class<BasePlayableAsset, PlayableAsset>("BasePlayableAsset").Hidden();
  types.Class<FogPlayableAsset, BasePlayableAsset>("FogPlayableAsset")
      .Hidden()
      .Field("fog", &FogPlayableAsset::fog, Stored)
      .Field("color", &FogPlayableAsset::color, Stored)
      .Field("start", &FogPlayableAsset::start, Stored)
      .Field("end", &FogPlayableAsset::end, Stored);
}

}  // namespace gannet
