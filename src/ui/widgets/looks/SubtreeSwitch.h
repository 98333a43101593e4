#pragma once

#include <algorithm>

#include "platform/scene/Behaviour.h"

namespace gannet {

// The base of the switches that change how a subtree looks. A switch covers its subtree down to the
// nested switches of its class, which it drives instead.
class SubtreeSwitch : public Behaviour {
public:
  // Each is left alone with all that is below it.
  std::vector<Ref<GameObject>> noChangeGo;

protected:
  // The covered components of class T, in the order of the tree. The switches met join `nested`.
  template <class T, class Switch>
  std::vector<Ref<T>> GetAllComponent(std::vector<Ref<Switch>>& nested) const {
    std::vector<Ref<T>> found;
    Walk(GetTransform(), found, nested);
    return found;
  }

  // The list is a copy, and a template can make it a loop.
  template <class Switch>
  static void Drive(std::vector<Ref<Switch>> nested, void (Switch::*set)(bool), bool state) {
    CheckStackDepth();
    for (const Ref<Switch>& other : nested) {
      if (other) {
        (other.Get()->*set)(state);
      }
    }
  }

private:
  template <class T>
  static bool Lists(const std::vector<Ref<T>>& list, const T* item) {
    return std::ranges::find(list, item, &Ref<T>::Get) != list.end();
  }

  template <class T, class Switch>
  void Walk(const Transform& node, std::vector<Ref<T>>& found,
            std::vector<Ref<Switch>>& nested) const {
    if (Lists(noChangeGo, &node.GetGameObject())) {
      return;
    }
    if (const Ref<Switch> other = node.GetComponent<Switch>(); other && &node != &GetTransform()) {
      if (!Lists(nested, other.Get())) {
        nested.push_back(other);
      }
      return;
    }
    if (const Ref<T> component = node.GetComponent<T>()) {
      found.push_back(component);
    }
    for (const Transform* child : node.Children()) {
      Walk(*child, found, nested);
    }
  }
};

}  // namespace gannet
