#pragma once

#include "platform/types/Converter.h"

namespace gannet {

class LuaReference;

// A Lua error that came out of a protected call. `StackTrace` has the traceback.
class LuaException : public Exception {
public:
  LuaException(const std::string& message, std::string traceback)
      : Exception("LuaException", message, std::move(traceback)) {}
};

// What LuaFunction and LuaTable share. A handle keeps its Lua value alive until its last copy is
// released. Once its state has closed it reads as empty. An empty handle does nothing and gives
// nil. Every operation is protected: a Lua error arrives as a LuaException. Main thread only.
class LuaHandle {
public:
  explicit operator bool() const;
  void Release() { mReference.reset(); }

  // Equal when both are empty or mean the same Lua object.
  bool operator==(const LuaHandle& other) const { return Identity() == other.Identity(); }
  const void* Identity() const;

  operator Value() const;

  // The number of Lua values that native code holds, in all states.
  static size_t LiveCount();

protected:
  friend class LuaFunction;
  friend class LuaStack;

  void Assign(const Value& value, Type::Kind kind);

  std::shared_ptr<LuaReference> mReference;
};

class LuaFunction : public LuaHandle {
public:
  LuaFunction() = default;
  LuaFunction(std::nullptr_t) {}

  // Raises for anything but nil or a Lua function.
  explicit LuaFunction(const Value& value) { Assign(value, Type::Kind::ScriptFunction); }

  // Arguments are anything that `ToValue` takes; a list given as `Args` is spread. The result is
  // the function's first as R, and R() for nil.
  template <class R = void, class... A>
  R Call(const A&... arguments) const {
    if (Invocation call(*this); call) {
      (call.Push(arguments), ...);
      if constexpr (std::is_void_v<R>) {
        call.Run(0);
      } else if (const Value result = call.RunForResult(); !result.IsNil()) {
        return FromValue<R>(result);
      }
    }
    return R();
  }

  // Gives every result.
  ValueList CallForAll(Args arguments) const;

private:
  // One protected call. The handle may be released, and its state closed, while it runs.
  class Invocation {
  public:
    explicit Invocation(const LuaFunction& function);
    ~Invocation();
    Invocation(const Invocation&) = delete;
    Invocation& operator=(const Invocation&) = delete;

    explicit operator bool() const { return mState != nullptr; }

    template <class T>
    void Push(const T& argument) {
      if constexpr (std::is_floating_point_v<T>) {
        PushNumber(argument);
      } else if constexpr (std::is_base_of_v<LuaHandle, T>) {
        PushHandle(argument);
      } else if constexpr (std::is_same_v<T, Args>) {
        PushAll(argument);
      } else if constexpr (std::is_convertible_v<T, std::string_view> &&
                           !std::is_null_pointer_v<T>) {
        PushText(argument);
      } else {
        PushValue(ToValue(argument));
      }
    }

    void Run(int results);
    Value RunForResult();
    ValueList RunForAll();

  private:
    void PushNumber(double number);
    void PushText(std::string_view text);
    void PushHandle(const LuaHandle& handle);
    void PushValue(const Value& value);
    void PushAll(Args values);

    struct LuaLink* mState = nullptr;
    int mHandler = 0;
    int mArguments = 0;
  };
};

class LuaTable : public LuaHandle {
public:
  LuaTable() = default;
  LuaTable(std::nullptr_t) {}

  // Raises for anything but nil or a Lua table.
  explicit LuaTable(const Value& value) { Assign(value, Type::Kind::ScriptTable); }

  // These honour metatables. A table inside comes as a Value that `LuaTable(...)` or `FromValue`
  // reads.
  Value Get(const Value& key) const;
  void Set(const Value& key, const Value& value) const;
  int Length() const;

  // Empty when the field is something else.
  LuaFunction GetFunction(std::string_view key) const;
  LuaTable GetTable(const Value& key) const;

  // Every key and value, in the order of `next`.
  ValueMap Entries() const;
};

template <>
struct Converter<LuaFunction> : detail::PlainConverter<Type::Kind::ScriptFunction> {
  static Value To(const LuaFunction& function) { return function; }
  static LuaFunction From(const Value& value) { return LuaFunction(value); }
};

template <>
struct Converter<LuaTable> : detail::PlainConverter<Type::Kind::ScriptTable> {
  static Value To(const LuaTable& table) { return table; }
  static LuaTable From(const Value& value) { return LuaTable(value); }
};

}  // namespace gannet
