#pragma once

#include "platform/types/Converter.h"

namespace gannet {

// The base of editor classes. Describe a subclass and declare an XObjectEditorsAttribute on it that
// names the class it edits. Whoever creates an editor owns it.
class XObjectEditors : public Bindable {
public:
  // Each gives null when no editor names the class.
  static std::shared_ptr<XObjectEditors> CreateObjectEditors(const Type& type, bool createTarget);
  template <class T>
  static std::shared_ptr<XObjectEditors> CreateObjectEditors(bool createTarget) {
    return CreateObjectEditors(TypeOf<T>(), createTarget);
  }
  static std::shared_ptr<XObjectEditors> CreateObjectEditors(const Bindable& obj);

  virtual ValueList DoSomething(Args /*p*/) { return {}; }

  // The edited object.
  Value target;
};

}  // namespace gannet
