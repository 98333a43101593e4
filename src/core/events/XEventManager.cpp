#include "core/events/XEventManager.h"

#include <algorithm>
#include "platform/base/StringMap.h"

namespace gannet {
namespace {

bool IsOver(const XEventManager::Listener& listener) {
  return listener->IsRemoved() || listener->IsDone();
}

}  // namespace

void XEventManager::_AddListener(const Listener& data) {
  const int id = Require(data).GetEventId();
  if (!data->IsRemoved()) {
    while (const Listener replaced = _FindEventData(id, data->GetTag())) {
      std::erase(mEventSet[id], replaced);
      // A pass that is under way must not call it either.
      if (replaced != data) {
        replaced->MarkRemoved();
      }
    }
  }
  mEventSet[id].push_back(data);
}

XEventManager::Listener XEventManager::_AddListener(int id, std::string_view tag,
                                                    XEventListener::EventCallBack call) {
  Listener listener = std::make_shared<XEventListener>(id, tag, std::move(call));
  _AddListener(listener);
  return listener;
}

bool XEventManager::_RemoveListener(XEventListener* data) {
  Require(data).MarkRemoved();
  return true;
}

bool XEventManager::_RemoveListener(int id, std::string_view tag) {
  bool found = false;
  if (const auto* listeners = _FindEventList(id)) {
    for (const Listener& listener : *listeners) {
      if (listener->IsSameTag(tag)) {
        listener->MarkRemoved();
        found = true;
      }
    }
  }
  return found;
}

void XEventManager::_RemoveAllListeners(int id) {
  if (const auto* listeners = _FindEventList(id)) {
    std::ranges::for_each(*listeners, &XEventListener::MarkRemoved);
  }
}

void XEventManager::_PostEvent(int id, Args parms) {
  Offer(id, parms);
  Offer(event_logic, parms);
}

void XEventManager::Offer(int id, Args parms) {
  const auto* listeners = _FindEventList(id);
  if (listeners == nullptr) {
    return;
  }
  const std::vector<Listener> offered = *listeners;
  for (const Listener& listener : offered) {
    if (!IsOver(listener) && listener->Check(parms)) {
      listener->Done();
    }
  }
  if (auto* remaining = _FindEventList(id)) {
    std::erase_if(*remaining, IsOver);
  }
}

void XEventManager::Clear() {
  for (const auto& [id, listeners] : std::exchange(mEventSet, {})) {
    std::ranges::for_each(listeners, &XEventListener::Clear);
  }
}

std::vector<XEventManager::Listener>* XEventManager::_FindEventList(int id) {
  return Find(mEventSet, id);
}

XEventManager::Listener XEventManager::_FindEventData(int id, std::string_view tag) {
  if (const auto* listeners = _FindEventList(id); listeners != nullptr && !tag.empty()) {
    for (const Listener& listener : *listeners) {
      if (listener->IsSameTag(tag)) {
        return listener;
      }
    }
  }
  return nullptr;
}

}  // namespace gannet
