/*
 * Hands each libFuzzer input to the one target named in the environment, once initialization has
 * started the runtime that the targets share.
 */
#include <cstdlib>

#include "fuzz/FuzzTargets.h"

// The libFuzzer entry points. GANNET_FUZZ_TARGET chooses the target.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gannet::test::StartFuzzTargets();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  static const char* const target = std::getenv("GANNET_FUZZ_TARGET");
  gannet::test::RunFuzzTarget(target != nullptr ? target : "", {data, size});
  return 0;
}
