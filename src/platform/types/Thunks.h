/*
 * Generates the functions that turn an array of Arguments into a typed C++ call and its outcome
 * back into Values. BindFunction and BindGetter pack a pointer and a describe function into a
 * Binding; run on an Overload, the describe function sets thunk, parameters and result. It leaves
 * `target` alone, so the bytes of the Binding must be copied into the overload before the thunk
 * runs. The thunk copies the pointer back out, reads the parameters as their modes ask and writes
 * its results in order: return value first, then Out and Fill parameters.
 */
#pragma once

#include <tuple>

#include "platform/types/Converter.h"

// The code that stands between an Overload and the C++ function or field behind it. A thunk is made
// once for each signature, not for each member, which keeps the build small.
namespace gannet::detail {

template <class T>
constexpr bool IS_VECTOR = false;
template <class T>
constexpr bool IS_VECTOR<std::vector<T>> = true;

// These are passed as references to something that exists already, so nil has nothing to bind to.
template <class T>
constexpr bool IS_REFERENT = ClassType<T> || std::is_same_v<T, Type>;

// The order of the tests matters. The object of a method is often a plain `T&`, which would count
// as Out if IS_SELF were not tested first. For other parameters, `int` and `const int&` give In,
// `int&` gives Out, `std::vector<int>&` gives Fill and `const std::vector<int>&` gives In.
template <class P, bool IS_SELF>
constexpr Parameter::Mode ModeOf() {
  using T = std::remove_cvref_t<P>;
  if constexpr (std::is_same_v<T, Args>) {
    return Parameter::Mode::Rest;
  } else if constexpr (IS_REFERENT<T> || IS_SELF) {
    return Parameter::Mode::Required;
  } else if constexpr (!std::is_same_v<P, T&>) {
    return Parameter::Mode::In;
  } else if constexpr (IS_VECTOR<T> || requires { typename T::mapped_type; }) {
    return Parameter::Mode::Fill;
  } else {
    return Parameter::Mode::Out;
  }
}

// Null stands for void, that is, no result. Args and Type are no value types of their own here, so
// they are described as Value and `const Type*`.
template <class P>
const Type* TypeOfParameter() {
  using T = std::remove_cvref_t<P>;
  if constexpr (std::is_void_v<T>) {
    return nullptr;
  } else if constexpr (std::is_same_v<T, Args>) {
    return &TypeOf<Value>();
  } else if constexpr (std::is_same_v<T, Type>) {
    return &TypeOf<const Type*>();
  } else {
    return &TypeOf<T>();
  }
}

// `decltype(auto)` keeps the reference of the dereferencing branches, so a class instance or a
// Type is not copied. They need no null check for function parameters: ModeOf makes those
// Required, and Parameter::Read raises on nil before the thunk runs.
template <class P>
decltype(auto) Read(const Argument& argument) {
  using T = std::remove_cvref_t<P>;
  if constexpr (std::is_same_v<T, Args>) {
    return Args(argument.rest);
  } else if constexpr (std::is_same_v<T, Type>) {
    return *argument.type;
  } else if constexpr (ClassType<T>) {
    return *Downcast<T>(argument.instance);
  } else if constexpr (requires { Converter<T>::FromArgument(argument); }) {
    return Converter<T>::FromArgument(argument);
  } else {
    return Converter<T>::From(*argument.value);
  }
}

template <class P, Parameter::Mode MODE>
struct Slot {
  static constexpr bool IS_RESULT = MODE == Parameter::Mode::Out || MODE == Parameter::Mode::Fill;

  // An Out parameter starts as a default value. Its argument must not be read, because
  // Overload::Invoke skips it and leaves that entry unset.
  static decltype(auto) Start([[maybe_unused]] const Argument& argument) {
    if constexpr (MODE == Parameter::Mode::Out) {
      return std::remove_cvref_t<P>();
    } else {
      return Read<P>(argument);
    }
  }

  // `results` is taken by reference, so it moves on only for Out and Fill and the other parameters
  // leave no gap.
  template <class T>
  static void Finish([[maybe_unused]] const T& value, [[maybe_unused]] Value*& results) {
    if constexpr (IS_RESULT) {
      *results++ = ToValue(value);
    }
  }
};

template <class Target, bool IS_METHOD, class Signature, class Indices>
struct Caller;

template <class Target, bool IS_METHOD, class R, class... P, size_t... I>
struct Caller<Target, IS_METHOD, R(P...), std::index_sequence<I...>> {
  // Overload::Invoke prepares the arguments in an array of this fixed size.
  static_assert(sizeof...(P) <= Overload::MAX_PARAMETERS);

  template <class Q, size_t INDEX>
  using SlotAt = Slot<Q, ModeOf<Q, IS_METHOD && INDEX == 0>()>;

  static void Call(const Overload& overload, [[maybe_unused]] const Argument* arguments,
                   Value* results) {
    if constexpr ((SlotAt<P, I>::IS_RESULT || ...)) {
      // The values must outlive the call, since Finish reads what the function left in them. As
      // elements of a named tuple they are also lvalues, to which a `T&` parameter can bind.
      std::tuple<decltype(SlotAt<P, I>::Start(arguments[I]))...> held{
          SlotAt<P, I>::Start(arguments[I])...};
      Run(overload, results, std::get<I>(held)...);
      // A `bool F(int, float&)` writes its bool to results[0] and the float to results[1]; a `void
      // F(int, float&)` writes the float to results[0].
      results += std::is_void_v<R> ? 0 : 1;
      (SlotAt<P, I>::Finish(std::get<I>(held), results), ...);
    } else {
      // Nothing has to be read back, so the arguments go straight into the call without a tuple.
      Run(overload, results, Read<P>(arguments[I])...);
    }
  }

  template <class... A>
  static void Run(const Overload& overload, [[maybe_unused]] Value* results, A&&... arguments) {
    if constexpr (std::is_void_v<R>) {
      std::invoke(overload.GetTarget<Target>(), std::forward<A>(arguments)...);
    } else {
      *results = ToValue(std::invoke(overload.GetTarget<Target>(), std::forward<A>(arguments)...));
    }
  }

  static void Describe(Overload& overload) {
    overload.thunk = Call;
    overload.parameters = {{TypeOfParameter<P>(), ModeOf < P, IS_METHOD && I == 0 > ()}...};
    overload.result = TypeOfParameter<R>();
  }
};

// The signature as a free function, for a method of class C with the object first.
template <class C, class R, class... P>
auto SignatureOf(R (*)(P...)) -> R (*)(P...);
// B is the class that declares the method and C the one it is bound for. Using C for the object
// lets an inherited method describe its first parameter as the derived class.
template <class C, class R, class B, class... P>
auto SignatureOf(R (B::*)(P...)) -> R (*)(C&, P...);
template <class C, class R, class B, class... P>
auto SignatureOf(R (B::*)(P...) const) -> R (*)(C&, P...);

template <class Target, bool IS_METHOD, class R, class... P>
auto CallerOf(R (*)(P...)) -> Caller<Target, IS_METHOD, R(P...), std::index_sequence_for<P...>>;

// Type-erased, so that describing a member compiles to one short call.
struct Binding {
  void (*describe)(Overload&) = nullptr;
  // As large as the target of an Overload, so that the bytes fit there unchanged.
  alignas(void*) unsigned char target[sizeof(Overload::target)] = {};
  const std::type_info* targetType = nullptr;
};

template <class Target>
Binding MakeBinding(void (*describe)(Overload&), Target target) {
  // A pointer to a member function can take more room than a plain pointer, hence the check
  // against the buffer.
  static_assert(sizeof(Target) <= sizeof(Binding::target));
  Binding binding{describe};
  std::memcpy(binding.target, &target, sizeof(target));
  return binding;
}

// C is void for a static function. A lambda must capture nothing.
template <class C, class F>
Binding BindFunction(F function) {
  // The unary plus turns the lambda into a plain function pointer, whose signature SignatureOf can
  // take apart.
  if constexpr (std::is_class_v<F>) {
    return BindFunction<C>(+function);
  } else {
    using Called = decltype(CallerOf<F, !std::is_void_v<C>>(SignatureOf<C>(function)));
    Binding binding = MakeBinding(Called::Describe, function);
    if constexpr (std::is_void_v<C>) {
      binding.targetType = &typeid(F);
    }
    return binding;
  }
}

// Reaches a variable of type T through a member pointer or a getter of C, or a plain pointer.
template <class C, class T, class Target>
struct Variable {
  static constexpr bool IS_STATIC = std::is_void_v<C>;

  static T& Locate(const Overload& overload, [[maybe_unused]] const Argument* arguments) {
    if constexpr (IS_STATIC) {
      return *overload.GetTarget<Target>();
    } else {
      return std::invoke(overload.GetTarget<Target>(), Read<C>(arguments[0]));
    }
  }

  static void Get(const Overload& overload, const Argument* arguments, Value* results) {
    T& variable = Locate(overload, arguments);
    // A vector that is static or belongs to a class instance is given as a view, so changes
    // through it reach the variable. One inside a structure goes through ToValue instead.
    if constexpr (IS_VECTOR<T> && (IS_STATIC || ClassType<C>)) {
      *results = Value::OfView(TypeOf<T>(), &variable, IS_STATIC ? nullptr : arguments[0].instance);
    } else {
      *results = ToValue(variable);
    }
  }

  static void Set(const Overload& overload, const Argument* arguments, Value*) {
    // The value comes first for a static variable and after the object otherwise, matching the
    // order in which DescribeSet adds the parameters.
    Locate(overload, arguments) = Read<T>(arguments[IS_STATIC ? 0 : 1]);
  }

  static void DescribeSelf([[maybe_unused]] Overload& overload) {
    if constexpr (!IS_STATIC) {
      overload.parameters.push_back({&TypeOf<C>(), Parameter::Mode::Required});
    }
  }

  static void DescribeGet(Overload& overload) {
    DescribeSelf(overload);
    overload.thunk = Get;
    overload.result = TypeOfParameter<T>();
  }

  static void DescribeSet(Overload& overload) {
    static_assert(!std::is_pointer_v<T> || std::is_same_v<T, const Type*>,
                  "keep a Ref or a shared_ptr");
    // The text of an argument belongs to the caller, so a view kept in a variable could outlast
    // it.
    static_assert(!std::is_same_v<T, std::string_view>, "keep a std::string");
    DescribeSelf(overload);
    overload.thunk = Set;
    overload.parameters.push_back({TypeOfParameter<T>(), Parameter::Mode::In});
  }
};

// A getter that gives a changeable std::vector makes a live view, as a field does.
template <class C, class F>
Binding BindGetter(F getter) {
  if constexpr (std::is_class_v<F>) {
    return BindGetter<C>(+getter);
  } else {
    using R = std::invoke_result_t<F, C&>;
    // A `const std::vector<T>&` fails this test, because IS_VECTOR does not strip the const, and
    // is bound as an ordinary function.
    if constexpr (std::is_reference_v<R> && IS_VECTOR<std::remove_reference_t<R>>) {
      return MakeBinding(Variable<C, std::remove_reference_t<R>, F>::DescribeGet, getter);
    } else {
      return BindFunction<C>(getter);
    }
  }
}

// The kind of class decides who owns the result: an Object comes back in a Ref, another class in a
// shared_ptr from the start, as Share requires, and the rest as a plain value. The braces also
// initialize aggregates, which have no constructor.
template <class T, class... A>
auto Construct(A... arguments) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return Create<T>(std::forward<A>(arguments)...);
  } else if constexpr (ClassType<T>) {
    return std::make_shared<T>(std::forward<A>(arguments)...);
  } else {
    return T{std::forward<A>(arguments)...};
  }
}

}  // namespace gannet::detail
