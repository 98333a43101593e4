#pragma once

#include "platform/types/Value.h"

namespace gannet {

// The diagnostic log of the publisher's SDK bridge. Any thread may write plain values.
class QNLogger {
public:
  // One console line: the time, a tag, and the values as "first: second & third".
  static void Log(const ValueList& args);
};

}  // namespace gannet
