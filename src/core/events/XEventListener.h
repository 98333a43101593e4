#pragma once

#include "platform/types/Value.h"

namespace gannet {

// One subscription to the event bus, shared by the bus and whoever added it.
class XEventListener : public Bindable {
public:
  // True means that the listener is done, which ends the subscription.
  using EventCallBack = Callback<bool(Args)>;

  XEventListener(int id, std::string_view tag, EventCallBack call)
      : mEventId(id), mTAG(tag), mDelegate(std::move(call)) {}

  static void ClearListener(std::shared_ptr<XEventListener>& listener);

  virtual bool Check(Args parms);
  virtual void Done();
  virtual void Clear() { mDelegate = nullptr; }

  void MarkRemoved() { mRemoved = true; }
  bool IsRemoved() const { return mRemoved; }
  bool IsSameTag(std::string_view tag) const { return mTAG == tag; }
  bool IsDone() const { return mIsDone; }
  bool HasTag() const { return !mTAG.empty(); }
  int GetEventId() const { return mEventId; }
  const std::string& GetTag() const { return mTAG; }

protected:
  int mEventId;
  std::string mTAG;
  bool mIsDone = false;
  EventCallBack mDelegate;
  bool mRemoved = false;
};

}  // namespace gannet
