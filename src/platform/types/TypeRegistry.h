#pragma once

#include "platform/types/Thunks.h"

// Describes classes, once each, for Lua, templates, deep copy and stored listeners. Only a folder's
// Types.cpp files include this; docs/contributing.md shows how they look.
namespace gannet {

// Chooses one overload by its parameters: `Pick<int, float>(&XUIText::SetSize)`.
template <class... P>
struct Picker {
  template <class R>
  constexpr auto operator()(R (*function)(P...)) const {
    return function;
  }
  template <class R, class C>
  constexpr auto operator()(R (C::*method)(P...)) const {
    return method;
  }
  template <class R, class C>
  constexpr auto operator()(R (C::*method)(P...) const) const {
    return method;
  }
};

template <class... P>
constexpr Picker<P...> Pick;

// The half of ClassBuilder that is no template.
class TypeBuilder {
protected:
  explicit TypeBuilder(Type& type) : mType(type) {}

  void AddFunction(const char* name, const detail::Binding& binding, Usage usage, bool isMethod);
  void AddVariable(const char* name, const detail::Binding& getter, const detail::Binding& setter,
                   Usage usage, bool isMethod);
  void SetDefaults(ValueList defaults);

  Type& mType;

private:
  Overload* mLatest = nullptr;
};

// Adds members to the description of C. Wherever it takes a function, a lambda without captures
// will do; that of a method or property takes `C&` first.
template <class C>
class ClassBuilder : TypeBuilder {
public:
  explicit ClassBuilder(Type& type) : TypeBuilder(type) {}

  // `Class.New(...)` with these parameters.
  template <class... A>
  ClassBuilder& New() {
    return Static("New", &detail::Construct<C, A...>);
  }

  // Repeat the name for each overload.
  template <class F>
  ClassBuilder& Method(const char* name, F method, Usage usage = Lua) {
    AddFunction(name, detail::BindFunction<C>(method), usage, true);
    return *this;
  }

  template <class F>
  ClassBuilder& Static(const char* name, F function, Usage usage = Lua) {
    AddFunction(name, detail::BindFunction<void>(function), usage, false);
    return *this;
  }

  // Values for the last parameters of the function just added, which a caller may then leave out.
  template <class... A>
  ClassBuilder& Defaults(const A&... values) {
    SetDefaults({ToValue(values)...});
    return *this;
  }

  template <class T, class B>
  ClassBuilder& Field(const char* name, T B::*field, Usage usage) {
    using Access = detail::Variable<C, T, T B::*>;
    AddVariable(name, detail::MakeBinding(Access::DescribeGet, field), Setter<Access, T>(field),
                usage, true);
    return *this;
  }

  // Read-only when the variable is const.
  template <class T>
  ClassBuilder& StaticField(const char* name, T* variable) {
    using Access = detail::Variable<void, T, T*>;
    AddVariable(name, detail::MakeBinding(Access::DescribeGet, variable),
                Setter<Access, T>(variable), Lua, false);
    return *this;
  }

  template <class G>
  ClassBuilder& Property(const char* name, G getter, Usage usage = Lua) {
    AddVariable(name, detail::BindGetter<C>(getter), {}, usage, true);
    return *this;
  }

  template <class G, class S>
  ClassBuilder& Property(const char* name, G getter, S setter, Usage usage = Lua) {
    AddVariable(name, detail::BindGetter<C>(getter), detail::BindFunction<C>(setter), usage, true);
    return *this;
  }

  template <class G>
  ClassBuilder& StaticProperty(const char* name, G getter) {
    AddVariable(name, detail::BindFunction<void>(getter), {}, Lua, false);
    return *this;
  }

  template <class G, class S>
  ClassBuilder& StaticProperty(const char* name, G getter, S setter) {
    AddVariable(name, detail::BindFunction<void>(getter), detail::BindFunction<void>(setter), Lua,
                false);
    return *this;
  }

  template <class T>
  ClassBuilder& Constant(const char* name, const T& value) {
    mType.constants.emplace_back(name, ToValue(value));
    return *this;
  }

  // A template may give the value of this stored member in place of a whole JSON object.
  ClassBuilder& Shorthand(const char* member) {
    mType.shorthand = member;
    return *this;
  }

  // Lua gets no class table for it.
  ClassBuilder& Hidden() {
    mType.isHidden = true;
    return *this;
  }

  // It passes for any other vector: fields of the same name are taken over.
  ClassBuilder& Vector() {
    mType.isVector = true;
    return *this;
  }

private:
  template <class Access, class T, class Target>
  static detail::Binding Setter([[maybe_unused]] Target target) {
    if constexpr (std::is_const_v<T>) {
      return {};
    } else {
      return detail::MakeBinding(Access::DescribeSet, target);
    }
  }
};

// A name is the path of the class table in Lua: "Gannet.XUI", "Gannet.XLog.LogType", "HexWorld".
// Types may be described in any order, and a second call for one adds to it.
class TypeRegistry {
public:
  // A class under Bindable or an interface, with its base class and the interfaces it adds.
  template <ClassType C, class... Bases>
  ClassBuilder<C> Class(const char* name) {
    static_assert((std::is_base_of_v<Bases, C> && ...));
    Type& type = Name(TypeOf<C>(), name, &typeid(C), {&TypeOf<Bases>()...});
    if constexpr (std::is_base_of_v<Bindable, C> && requires { new C(); }) {
      type.create = [] { return ToValue(detail::Construct<C>()); };
    }
    return ClassBuilder<C>(type);
  }

  // A record that is copied. In Lua, "__add" and the like among its functions are its operators.
  template <class C>
  ClassBuilder<C> Struct(const char* name) {
    static_assert(Converter<C>::IS_STRUCT);
    return ClassBuilder<C>(Name(TypeOf<C>(), name, nullptr, {}));
  }

  // A class of static members only.
  ClassBuilder<void> Statics(const char* name);

  // Lua may pass any integer for it, named or not. Templates give a name or a number.
  template <class E>
  ClassBuilder<void> Enum(const char* name,
                          std::initializer_list<std::pair<const char*, E>> constants) {
    ClassBuilder<void> builder(Name(TypeOf<E>(), name, nullptr, {}));
    for (const auto& [constant, value] : constants) {
      builder.Constant(constant, static_cast<int64_t>(value));
    }
    return builder;
  }

private:
  Type& Name(const Type& type, const char* name, const std::type_info* native,
             std::initializer_list<const Type*> bases);
};

// Object, Asset, and the vectors, colours and other values of platform/base.
void RegisterBaseTypes(TypeRegistry& types);

}  // namespace gannet
