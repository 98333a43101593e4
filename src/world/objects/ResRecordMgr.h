#pragma once

#include "platform/base/Scope.h"

namespace gannet {

// A single instance without state or operations.
class ResRecordMgr {
public:
  static ResRecordMgr& Instance() { return Immortal<ResRecordMgr>(); }
};

}  // namespace gannet
