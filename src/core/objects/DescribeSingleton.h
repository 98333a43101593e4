#pragma once

#include "core/objects/XObject.h"
#include "platform/base/Text.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {

// Describes a service and its base, which Lua knows as "Gannet.XSingletion_Gannet_XResManager" and
// the like. Both class tables have `Instance`.
template <class T>
ClassBuilder<T> DescribeSingleton(TypeRegistry& types, const char* name) {
  const std::string baseName = "Gannet.XSingletion_" + Replace(name, ".", "_");
  types.Class<XSingletion<T>, XObject>(baseName.c_str())
      .StaticProperty("Instance", &XSingletion<T>::Instance);
  return types.Class<T, XSingletion<T>>(name);
}

}  // namespace gannet
