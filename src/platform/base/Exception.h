#pragma once

#include <fmt/core.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gannet {

// The base of every error that Gannet raises. `what()` is the bare message.
class Exception : public std::runtime_error {
public:
  explicit Exception(const std::string& message) : Exception("Exception", message, {}) {}
  const char* TypeName() const { return mTypeName; }

  // The Lua traceback of an error that came out of a script, else empty.
  const std::string& StackTrace() const { return mStackTrace; }

protected:
  Exception(const char* typeName, const std::string& message, std::string stackTrace);

private:
  const char* mTypeName;
  std::string mStackTrace;
};

// Each kind takes a format and its arguments: `throw IOException("cannot open {}", path)`.
#define GANNET_EXCEPTION(Name)                                                               \
  class Name : public ::gannet::Exception {                                                  \
  public:                                                                                    \
    template <class... A>                                                                    \
    explicit Name(fmt::format_string<A...> format, A&&... arguments)                         \
        : Exception(#Name, fmt::vformat(format, fmt::make_format_args(arguments...)), {}) {} \
  }

GANNET_EXCEPTION(ArgumentException);
GANNET_EXCEPTION(FormatException);
GANNET_EXCEPTION(IndexOutOfRangeException);
GANNET_EXCEPTION(InvalidCastException);
GANNET_EXCEPTION(InvalidOperationException);
GANNET_EXCEPTION(IOException);
GANNET_EXCEPTION(KeyNotFoundException);
GANNET_EXCEPTION(NullReferenceException);
GANNET_EXCEPTION(StackOverflowException);

// The full text form: the type name, the message and any traceback.
std::string Describe(const std::exception& error);

[[noreturn]] void ThrowNullReference();
[[noreturn]] void ThrowIndexOutOfRange(long long index, size_t size);

// What a raw, shared or checked pointer points at; raises when that is nothing.
template <class Pointer>
auto& Require(const Pointer& pointer) {
  if (!pointer) {
    ThrowNullReference();
  }
  return *pointer;
}

template <class List>
bool InRange(const List& list, long long index) {
  return index >= 0 && static_cast<size_t>(index) < std::size(list);
}

// The element at a signed index; raises when there is none.
template <class List>
decltype(auto) At(List&& list, long long index) {
  if (!InRange(list, index)) {
    ThrowIndexOutOfRange(index, std::size(list));
  }
  return list[static_cast<size_t>(index)];
}

// A count from a script or a file that is about to size an allocation or a loop. Raises when it is
// negative or above the limit.
size_t CheckedCount(long long count, size_t limit = size_t{1} << 24);

// Raises when this thread's stack is nearly used up. Recursion whose depth a script or a file
// decides calls it at every level.
void CheckStackDepth();

}  // namespace gannet
