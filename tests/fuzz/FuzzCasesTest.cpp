#include <gtest/gtest.h>

#include "fuzz/FuzzTargets.h"
#include "platform/base/Files.h"
#include "support/Paths.h"

// Every input that once broke a fuzz target, replayed through the same target. tests/fuzz/cases
// has a folder for each target.
namespace gannet::test {
namespace {

class FuzzCases : public testing::TestWithParam<std::string> {};

TEST_P(FuzzCases, ReplayWithoutFault) {
  const std::string folder = SourcePath("tests/fuzz/cases/" + GetParam());
  if (!files::IsFolder(folder)) {
    GTEST_SKIP() << "no kept inputs";
  }
  for (const std::string& path : files::ListFiles(folder, false)) {
    SCOPED_TRACE(path);
    RunFuzzTarget(GetParam(), files::Read(path));
  }
}

INSTANTIATE_TEST_SUITE_P(Target, FuzzCases,
                         testing::Values("frames", "bundle", "template", "lists", "archive", "map",
                                         "markup", "message"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace gannet::test
