/*
 * Moves message items round a cycle of four queues. `pool` holds idle ones, `GetMsgPrefab` passes
 * one to `waitQueue`, and `LateUpdate` places it unseen in the list by way of `showQueue`, then
 * shows it a frame later and files it in `useItem`. The Clear methods send items back to `pool` or
 * release them for good.
 */
#include "ui/core/components/ChatScrollRect.h"

#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "resources/pools/XResManager.h"
#include "ui/core/panels/XUI.h"

namespace gannet {

namespace {

constexpr int BATCH_SIZE = 20;
constexpr float NEAR_THE_END = 5;

// Takes out so many items at most, oldest first, and skips destroyed ones. `use` may change the
// queue.
template <class Use>
void TakeOldest(std::deque<Ref<XResObject>>& items, size_t count, Use use) {
  // The item leaves the queue before `use` runs, so `use` may push it to the same queue or
  // another. A destroyed item still uses up one of `count`.
  for (; count > 0 && !items.empty(); --count) {
    XResObject* item = items.front();
    items.pop_front();
    if (item) {
      use(*item);
    }
  }
}

void SetAlpha(const XResObject& item, float alpha) {
  if (const Ref<CanvasGroup> group = item.GetComponent<CanvasGroup>()) {
    group->SetAlpha(alpha);
  }
}

void SetShown(const XResObject& item, bool shown) {
  SetAlpha(item, shown ? 1 : 0);
  if (const Ref<LayoutElement> element = item.GetComponent<LayoutElement>()) {
    element->SetIgnoreLayout(!shown);
  }
}

float HeightOf(const Component& component) {
  const RectTransform* rect = RectTransform::Of(&component.GetTransform());
  return rect ? rect->GetSizeDelta().y : 0;
}

}  // namespace

void ChatScrollRect::AddMsg() {
  for (int i = 0; i < BATCH_SIZE; ++i) {
    const Ref<XResObject> item = XResManager::Get("chatPrefab");
    if (!item) {
      return;
    }
    Park(*item);
    item->GetTransform().SetLocalScale(Vector3(1));
  }
}

Ref<XResObject> ChatScrollRect::GetMsgPrefab() {
  // Destroyed items go first; otherwise a pool of nothing but those would not count as empty, and
  // no batch would be made.
  std::erase_if(pool, [](const Ref<XResObject>& item) { return !item; });
  if (pool.empty()) {
    AddMsg();
  }
  Ref<XResObject> taken;
  TakeOldest(pool, 1, [&](XResObject& item) { waitQueue.push_back(taken = &item); });
  return taken;
}

void ChatScrollRect::PushItem(XResObject& xResObject) {
  Park(xResObject);
  if (const Ref<XUI> panel = xResObject.GetComponent<XUI>()) {
    panel->DetachScript(true);
  }
}

void ChatScrollRect::ClearMsgPrefab(int count) {
  // A negative count becomes 0, as the cast would turn it into a huge one.
  PushOldest(useItem, static_cast<size_t>(std::max(count, 0)));
}

void ChatScrollRect::ClearCurUseItem() {
  for (Items* items : {&showQueue, &waitQueue, &useItem}) {
    PushOldest(*items, items->size());
  }
}

void ChatScrollRect::ClearAllRes() {
  for (Items* items : {&pool, &waitQueue, &useItem, &showQueue}) {
    TakeOldest(*items, items->size(), [](XResObject& item) { item.Release(); });
  }
}

bool ChatScrollRect::IsShowNewMsg() const {
  return std::abs(content->GetAnchoredPosition().y) < NEAR_THE_END;
}

void ChatScrollRect::LateUpdate() {
  if (!content) {
    return;
  }
  // Showing comes before placing; the other way round, an item would be placed and shown in the
  // same frame.
  ShowPlacedItems();
  PlaceWaitingItems();
  // `showType` is read and reset only when nothing is left to show, so a `FormEnd` asked for
  // together with new items waits for the frame in which they appear.
  if (showQueue.empty() && std::exchange(showType, ShowType::Refresh) == ShowType::FormEnd) {
    content->SetAnchoredPosition({0, 0});
  }
  if (layoutElement) {
    layoutElement->SetMinHeight(HeightOf(*this));
  }
}

void ChatScrollRect::Park(XResObject& item) {
  pool.push_back(&item);
  item.GetTransform().SetParent(poolTf, false);
  SetAlpha(item, 0);
}

void ChatScrollRect::PushOldest(Items& items, size_t count) {
  TakeOldest(items, count, [this](XResObject& item) { PushItem(item); });
}

void ChatScrollRect::ShowPlacedItems() {
  TakeOldest(showQueue, showQueue.size(), [this](XResObject& item) {
    SetShown(item, true);
    useItem.push_back(&item);
    // An item 40 high moves the content from y 0 to -40; a `FormEnd` jump then takes it back to 0.
    content->SetAnchoredPosition(content->GetAnchoredPosition() - Vector2(0, HeightOf(item)));
  });
}

void ChatScrollRect::PlaceWaitingItems() {
  TakeOldest(waitQueue, waitQueue.size(), [this](XResObject& item) {
    showQueue.push_back(&item);
    SetShown(item, false);
    item.GetTransform().SetParent(content, false);
    item.GetTransform().SetAsLastSibling();
  });
}

}  // namespace gannet
