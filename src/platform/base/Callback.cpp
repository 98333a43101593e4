/*
 * Makes a fresh id for each call from the address of an atomic counter and its next value.
 */
#include "platform/base/Callback.h"

#include <atomic>

namespace gannet {

CallbackId CallbackId::Unique() {
  static std::atomic<uintptr_t> counter = 0;
  return {&counter, {++counter, 0}};
}

}  // namespace gannet
