#pragma once

#include <unordered_map>

#include "core/events/XEventListener.h"
#include "core/objects/XObject.h"

namespace gannet {

// The ids in use. The bus takes any integer.
enum XEventType : int {
  event_string = 1,
  event_logic = 2,  // its listeners hear every post
  event_ResQualityChange = 3,
  event_EffcetQualityChange = 4,
  event_DownLoadFileCallBack = 5,
};

// The synchronous event bus. Posts may nest, and an exception from a listener reaches the poster.
class XEventManager : public XSingletion<XEventManager> {
public:
  static constexpr const char* CLASS_NAME = "XEventManager";
  using Listener = std::shared_ptr<XEventListener>;

  // A tag that is not empty replaces the id's other listeners with that tag.
  static Listener AddListener(int id, std::string_view tag, XEventListener::EventCallBack call) {
    return Instance()._AddListener(id, tag, std::move(call));
  }
  static bool RemoveListener(XEventListener* data) { return Instance()._RemoveListener(data); }
  static bool RemoveListener(int id, std::string_view tag) {
    return Instance()._RemoveListener(id, tag);
  }
  static void RemoveAllListeners(int id) { Instance()._RemoveAllListeners(id); }
  static void PostEvent(int id, Args parms = {}) { Instance()._PostEvent(id, parms); }

  void _AddListener(const Listener& data);
  Listener _AddListener(int id, std::string_view tag, XEventListener::EventCallBack call);
  bool _RemoveListener(XEventListener* data);
  bool _RemoveListener(int id, std::string_view tag);
  void _RemoveAllListeners(int id);
  void _PostEvent(int id, Args parms);
  void Clear();

private:
  std::vector<Listener>* _FindEventList(int id);
  Listener _FindEventData(int id, std::string_view tag);
  void Offer(int id, Args parms);

  std::unordered_map<int, std::vector<Listener>> mEventSet;
};

}  // namespace gannet
