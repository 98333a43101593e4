#include "platform/base/Exception.h"

#include <pthread.h>

#include <algorithm>
#include <cstdint>

namespace gannet {
namespace {

// Leaves room for Lua's own 200 nested C calls and for unwinding.
constexpr size_t STACK_RESERVE = 1024 * 1024;

#ifdef __SANITIZE_THREAD__
// The thread sanitizer follows no more than 65536 nested calls, and crashes beyond them; a deep
// recursion of small frames gets there long before it fills the stack. A megabyte holds fewer calls
// than that unless they average under 16 bytes, and is still more than Lua's own limit needs.
constexpr size_t SANITIZED_STACK = 1024 * 1024;
#endif

uintptr_t LowestSafeStackAddress() {
  pthread_attr_t attributes;
  void* lowest = nullptr;
  size_t size = 0;
  if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
    pthread_attr_getstack(&attributes, &lowest, &size);
    pthread_attr_destroy(&attributes);
  }
  const uintptr_t bottom = reinterpret_cast<uintptr_t>(lowest);
#ifdef __SANITIZE_THREAD__
  if (size > SANITIZED_STACK) {
    return bottom + size - SANITIZED_STACK;
  }
#endif
  return bottom + std::min(STACK_RESERVE, size / 4) + 1;
}

}  // namespace

Exception::Exception(const char* typeName, const std::string& message, std::string stackTrace)
    : std::runtime_error(message), mTypeName(typeName), mStackTrace(std::move(stackTrace)) {}

std::string Describe(const std::exception& error) {
  const auto* known = dynamic_cast<const Exception*>(&error);
  if (known == nullptr) {
    return fmt::format("Exception: {}", error.what());
  }
  const char* separator = known->StackTrace().empty() ? "" : "\n";
  return fmt::format("{}: {}{}{}", known->TypeName(), error.what(), separator, known->StackTrace());
}

void ThrowNullReference() {
  throw NullReferenceException("the object is missing or has been destroyed");
}

void ThrowIndexOutOfRange(long long index, size_t size) {
  throw IndexOutOfRangeException("index {} is outside a list of {}", index, size);
}

size_t CheckedCount(long long count, size_t limit) {
  if (count < 0 || static_cast<size_t>(count) > limit) {
    throw ArgumentException("a count of {} is not between 0 and {}", count, limit);
  }
  return static_cast<size_t>(count);
}

void CheckStackDepth() {
  thread_local uintptr_t lowest = 0;
  if (lowest == 0) {
    lowest = LowestSafeStackAddress();
  }
  if (reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) < lowest) {
    throw StackOverflowException("calls are nested too deeply");
  }
}

}  // namespace gannet
