/*
 * Describes thread jobs to the type registry so that they can be created, started and watched
 * through it. A job is built from a function to call, a function for its completion and arguments,
 * and XThread starts such jobs and completes them.
 */
#include "core/Types.h"

#include "core/threads/XThread.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {

void RegisterThreadTypes(TypeRegistry& types) {
  types.Class<XThreadFunction, Bindable>("Gannet.XThreadFunction")
      .New<XThreadFunction::XThreadVoidDelegate>()
      .Field("doneDelegate", &XThreadFunction::doneDelegate, Lua)
      .Method("Call", &XThreadFunction::Call);
  // It has no constructor here, but the job's constructor and `doneFunction` use the type, so it
  // is registered all the same.
  types.Class<SKThreadDoneFunction, Bindable>("Gannet.SKThreadDoneFunction").Hidden();
  // `isDone` and `process` are atomics shared with the worker thread, and an atomic can't be
  // copied like a plain field. Accessors therefore load and store the values.
  types.Class<XThreadData, Bindable>("Gannet.XThreadData")
      .New<std::shared_ptr<XThreadFunction>, std::shared_ptr<SKThreadDoneFunction>, Args>()
      .Property(
          "isDone", [](XThreadData& self) { return self.isDone.load(); },
          [](XThreadData& self, bool done) { self.isDone = done; })
      .Property(
          "process", [](XThreadData& self) { return self.process.load(); },
          [](XThreadData& self, float process) { self.process = process; })
      .Field("doneFunction", &XThreadData::doneFunction, Lua)
      .Field("callFunction", &XThreadData::callFunction, Lua)
      .Method("Start", &XThreadData::Start)
      .Method("Quit", &XThreadData::Quit)
      .Method("IsAlive", &XThreadData::IsAlive);
  types.Class<XThread, XObject>("Gannet.XThread")
      .New<>()
      .Static("SStartThread", &XThread::SStartThread)
      .Method("StartThread", &XThread::StartThread);
}

}  // namespace gannet
