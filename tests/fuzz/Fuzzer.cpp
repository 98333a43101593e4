#include <cstdlib>

#include "fuzz/FuzzTargets.h"

// The libFuzzer entry point. GANNET_FUZZ_TARGET chooses the target.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  static const char* const target = std::getenv("GANNET_FUZZ_TARGET");
  gannet::test::RunFuzzTarget(target != nullptr ? target : "", {data, size});
  return 0;
}
