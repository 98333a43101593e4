#pragma once

#include "core/objects/XObject.h"
#include "core/threads/XThreadData.h"

namespace gannet {

// Runs jobs on worker threads and completes them in the registry's pass, in the order started.
class XThread : public XObject {
public:
  // On the registered "ThreadManager", which is made at first use.
  static std::shared_ptr<XThreadData> SStartThread(std::shared_ptr<XThreadFunction> call,
                                                   std::shared_ptr<SKThreadDoneFunction> done,
                                                   Args p = {});

  std::shared_ptr<XThreadData> StartThread(std::shared_ptr<XThreadFunction> call,
                                           std::shared_ptr<SKThreadDoneFunction> done, Args p = {});
  void OnUpdate(float dtTime, float unscaleDtTime) override;

private:
  std::vector<std::shared_ptr<XThreadData>> mThreads;
};

}  // namespace gannet
