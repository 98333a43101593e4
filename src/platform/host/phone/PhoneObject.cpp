/*
 * Checks what crosses the border to the phone side. The typed reads share one helper that throws
 * when the variant holds another kind, so nothing is converted: the text "5" does not read as an
 * integer.
 */
#include "platform/host/phone/PhoneObject.h"

namespace gannet {
namespace {

template <class T, class Variant>
const T& Expect(const Variant& value, const char* kind) {
  if (!std::holds_alternative<T>(value)) {
    throw PhoneException("the phone side gave no {}", kind);
  }
  return std::get<T>(value);
}

}  // namespace

int PhoneValue::AsInt() const {
  return Expect<int>(mValue, "integer");
}

std::string PhoneValue::AsText() const {
  return IsNull() ? "" : Expect<std::string>(mValue, "text");
}

PhoneHandle PhoneValue::AsObject() const {
  const PhoneHandle& object = Expect<PhoneHandle>(mValue, "object");
  // A null pointer in the handle still passes the kind check above, so it needs a test of its own.
  Require(object);
  return object;
}

std::string PhoneValue::Describe() const {
  if (std::holds_alternative<PhoneHandle>(mValue)) {
    return AsObject()->TypeName();
  }
  if (std::holds_alternative<int>(mValue)) {
    return std::to_string(AsInt());
  }
  // Numbers and objects have returned by now, so AsText meets only null or text here.
  return IsNull() ? "null" : AsText();
}

// An object has no fields unless its subclass overrides this.
PhoneValue PhoneObject::GetField(std::string_view name) {
  ThrowNoSuchMember(name);
}

void PhoneObject::ThrowNoSuchMember(std::string_view name) const {
  throw PhoneException("{} has no member '{}'", mTypeName, name);
}

PhoneRunnable::PhoneRunnable(std::function<void()> action)
    : PhoneObject("java.lang.Runnable"), mAction(std::move(action)) {}

PhoneValue PhoneRunnable::Invoke(std::string_view method, const PhoneArguments&) {
  if (method != "run") {
    ThrowNoSuchMember(method);
  }
  mAction();
  return {};
}

}  // namespace gannet
