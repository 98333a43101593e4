#include "core/events/XEventListener.h"

#include "core/XConfig.h"
#include "core/XLog.h"

namespace gannet {

void XEventListener::ClearListener(std::shared_ptr<XEventListener>& listener) {
  if (listener) {
    std::exchange(listener, nullptr)->Clear();
  }
}

bool XEventListener::Check(Args parms) {
  if (mDelegate) {
    mIsDone = mDelegate(parms);
  }
  return mIsDone;
}

void XEventListener::Done() {
  if (XConfig::isDebug) {
    XLog::Log(fmt::format("检测完成: {}_{}", mEventId, mTAG), XLog::LogType::Other);
  }
}

}  // namespace gannet
