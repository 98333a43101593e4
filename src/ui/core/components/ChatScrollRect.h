#pragma once

#include <deque>
#include "platform/scene/Behaviour.h"

namespace gannet {

class LayoutElement;
class RectTransform;
class XResObject;

// The message items of a chat view, which it takes from the pool of "chatPrefab" in batches and
// reuses. A new item stands unseen at the end of the list for one frame, so that its size is known
// when it joins the layout.
class ChatScrollRect : public Behaviour {
public:
  // What happens once the new items are shown: nothing, or a jump to the newest.
  enum class ShowType { Refresh, FormEnd };

  Ref<Transform> poolTf;
  Ref<RectTransform> content;
  Ref<LayoutElement> layoutElement;  // gets the view's own height as its minimum
  ShowType showType = ShowType::Refresh;

  static Ref<ChatScrollRect> GetObject(Transform& tf) { return tf.GetComponent<ChatScrollRect>(); }

  // Makes a batch of idle items.
  void AddMsg();
  // An item for the caller to fill; null when the template is missing.
  Ref<XResObject> GetMsgPrefab();

  // Each makes items idle again: this one, the oldest that are shown, or all.
  void PushItem(XResObject& xResObject);
  void ClearMsgPrefab(int count);
  void ClearCurUseItem();
  // Gives every item back to its resource pool.
  void ClearAllRes();

  // Whether the view is at the newest message.
  bool IsShowNewMsg() const;
  void SetShowMsgType(ShowType _t) { showType = _t; }

private:
  using Items = std::deque<Ref<XResObject>>;

  void LateUpdate() override;

  void Park(XResObject& item);
  void PushOldest(Items& items, size_t count);
  void ShowPlacedItems();
  void PlaceWaitingItems();

  Items pool;
  Items waitQueue;
  Items showQueue;
  Items useItem;
};

}  // namespace gannet
