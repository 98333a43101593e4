#include "core/Types.h"

#include "core/events/XEventManager.h"
#include "core/objects/DescribeSingleton.h"

namespace gannet {

void RegisterEventBusTypes(TypeRegistry& types) {
  types.Enum<XEventType>("Gannet.XEventType",
                         {{"event_string", event_string},
                          {"event_logic", event_logic},
                          {"event_ResQualityChange", event_ResQualityChange},
                          {"event_EffcetQualityChange", event_EffcetQualityChange},
                          {"event_DownLoadFileCallBack", event_DownLoadFileCallBack}});
  types.Class<XEventListener, Bindable>("Gannet.XEventListener")
      .New<int, std::string_view, XEventListener::EventCallBack>()
      .Static("ClearListener",
              [](std::shared_ptr<XEventListener> listener) {
                XEventListener::ClearListener(listener);
                return listener;
              })
      .Method("MarkRemoved", &XEventListener::MarkRemoved)
      .Method("IsRemoved", &XEventListener::IsRemoved)
      .Method("IsSameTag", &XEventListener::IsSameTag)
      .Method("IsDone", &XEventListener::IsDone)
      .Method("HasTag", &XEventListener::HasTag)
      .Method("GetEventId", &XEventListener::GetEventId)
      .Method("GetTag", &XEventListener::GetTag)
      .Method("Check", &XEventListener::Check)
      .Method("Done", &XEventListener::Done)
      .Method("Clear", &XEventListener::Clear);
  DescribeSingleton<XEventManager>(types, "Gannet.XEventManager")
      .Static("AddListener", &XEventManager::AddListener)
      .Static("RemoveListener", Pick<XEventListener*>(&XEventManager::RemoveListener))
      .Static("RemoveListener", Pick<int, std::string_view>(&XEventManager::RemoveListener))
      .Static("RemoveAllListeners", &XEventManager::RemoveAllListeners)
      .Static("PostEvent", &XEventManager::PostEvent)
      .Method("Clear", &XEventManager::Clear);
}

}  // namespace gannet
