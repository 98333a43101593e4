#pragma once

#include "platform/base/Callback.h"

namespace gannet {

// How start-up reaches the screen adaptation, which stands above it. The application sets both.
struct ScreenHooks {
  static inline Action init;    // the asynchronous start, once the services are up
  static inline Action reInit;  // every change of the screen's size
};

}  // namespace gannet
