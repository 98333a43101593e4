#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/Exception.h"

namespace gannet {

// A call into the phone side failed there, or has no such method.
GANNET_EXCEPTION(PhoneException);

class PhoneObject;
using PhoneHandle = std::shared_ptr<PhoneObject>;

// An argument or a result of a call across the border. Reading it as another kind raises.
class PhoneValue {
public:
  PhoneValue() = default;
  PhoneValue(int number) : mValue(number) {}
  PhoneValue(std::string text) : mValue(std::move(text)) {}
  PhoneValue(const char* text) : mValue(std::string(text)) {}
  template <class T>
  PhoneValue(std::shared_ptr<T> object) : mValue(PhoneHandle(std::move(object))) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(mValue); }
  int AsInt() const;
  // Empty for null.
  std::string AsText() const;
  // Never empty: null raises.
  PhoneHandle AsObject() const;

  std::string Describe() const;

private:
  std::variant<std::monostate, int, std::string, PhoneHandle> mValue;
};

using PhoneArguments = std::vector<PhoneValue>;

// An object or a class whose methods are called by name, from any thread. Most live on the phone
// side, which lets go of one when its last handle is dropped. A callback proxy is one of ours that
// the phone side calls, from one of its own threads; it is named after the interface it implements.
class PhoneObject {
public:
  explicit PhoneObject(std::string typeName) : mTypeName(std::move(typeName)) {}
  virtual ~PhoneObject() = default;

  const std::string& TypeName() const { return mTypeName; }

  PhoneValue Call(std::string_view method, const PhoneArguments& arguments = {}) {
    return Invoke(method, arguments);
  }
  virtual PhoneValue GetField(std::string_view name);

protected:
  virtual PhoneValue Invoke(std::string_view method, const PhoneArguments& arguments) = 0;
  [[noreturn]] void ThrowNoSuchMember(std::string_view name) const;

private:
  std::string mTypeName;
};

// The proxy that the activity's "runOnUiThread" takes.
class PhoneRunnable final : public PhoneObject {
public:
  explicit PhoneRunnable(std::function<void()> action);

private:
  PhoneValue Invoke(std::string_view method, const PhoneArguments& arguments) override;

  std::function<void()> mAction;
};

}  // namespace gannet
