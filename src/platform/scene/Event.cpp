/*
 * Delivers an event to two kinds of listener: calls stored by name, which are looked up again each
 * time they run, then callbacks added at run time.
 */
#include "platform/scene/Event.h"

#include <algorithm>
#include "platform/scene/Component.h"

namespace gannet {

const Overload& StoredListener::FindMethod() const {
  const size_t dot = call.rfind('.');
  const Type* type = Type::Find(std::string_view(call).substr(0, dot));
  const Member* member = type != nullptr ? type->FindMember(call.substr(dot + 1)) : nullptr;
  if (member != nullptr) {
    for (const Overload& method : member->overloads) {
      if (method.isMethod && (method.usage & Listener) != 0) {
        return method;
      }
    }
  }
  throw ArgumentException("\"{}\" is not a method that a stored listener can call", call);
}

void StoredListener::Invoke(Args values) const {
  const Overload& method = FindMethod();
  // The first parameter is the receiver, either the target itself or its component of that type;
  // without one the call is dropped.
  const Type& type = *method.parameters.front().type;
  ValueList arguments{!target                          ? Value()
                      : &type == &TypeOf<GameObject>() ? Value(target)
                                                       : Value(target->GetComponent(type))};
  if (arguments.front().IsNil()) {
    return;
  }
  const size_t wanted = method.parameters.size() - 1;
  // A nil argument counts as none. With two wanted parameters and an argument set, at most one
  // event value is taken and the argument follows it; with one wanted, the argument alone is
  // passed.
  const bool hasArgument = argument.GetKind() != Value::Kind::Nil && wanted > 0;
  const Args taken = values.first(std::min(values.size(), wanted - (hasArgument ? 1 : 0)));
  arguments.insert(arguments.end(), taken.begin(), taken.end());
  if (taken.size() < wanted) {
    arguments.push_back(argument);
  }
  method.Invoke(arguments);
}

void EventListeners::Invoke(Args values) const {
  CheckStackDepth();
  // Copied before the stored listeners run, so that what they add or remove counts from the next
  // call.
  const DynamicCallback added = mAdded;
  for (size_t i = 0; i < stored.size(); ++i) {
    stored[i].Invoke(values);
  }
  added(values);
}

}  // namespace gannet
