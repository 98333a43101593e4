/*
 * Logs an error that names the class of an object without its own copy.
 */
#include "skills/model/Cloning.h"

#include "platform/base/Console.h"
#include "platform/types/Type.h"

namespace gannet::skills {

void LogMissingClone(const Bindable& original) {
  Console::LogError(original.GetClass().name + ", 该类型没有重写克隆函数!!");
}

}  // namespace gannet::skills
