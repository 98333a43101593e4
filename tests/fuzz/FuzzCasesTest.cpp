#include <gtest/gtest.h>

#include "fuzz/FuzzTargets.h"
#include "platform/base/Files.h"
#include "support/Paths.h"

// The inputs kept from fuzzing, replayed through the same targets: tests/fuzz/cases has a folder
// for each target that has some.
namespace gannet::test {
namespace {

std::string CasesFolder() {
  return SourcePath("tests/fuzz/cases");
}

// The targets that have kept inputs.
std::vector<std::string> TargetsWithCases() {
  std::vector<std::string> targets;
  if (files::IsFolder(CasesFolder())) {
    for (const std::string& folder : files::ListFolders(CasesFolder(), false)) {
      targets.emplace_back(files::Name(folder));
    }
  }
  return targets;
}

class FuzzCases : public testing::TestWithParam<std::string> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FuzzCases);

TEST_P(FuzzCases, ReplayWithoutFault) {
  for (const std::string& path : files::ListFiles(CasesFolder() + "/" + GetParam(), false)) {
    SCOPED_TRACE(path);
    RunFuzzTarget(GetParam(), files::Read(path));
  }
}

INSTANTIATE_TEST_SUITE_P(Target, FuzzCases, testing::ValuesIn(TargetsWithCases()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace gannet::test
