/*
 * Runs a Lua script in a headless child process against a peer; status 0 is required, and the
 * output is shown otherwise.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/HostilePeer.h"
#include "support/Process.h"

namespace gannet::test {
namespace {

TEST(HostileWeb, EveryRequestEnds) {
  const HostilePeer peer;
  TempFolder work;
  // The written script sets PEER before it runs the shared one.
  const ProcessResult result = RunGannet(
      {"run", "--headless", "--data", work / "data", "--script",
       work.Write("script.lua", fmt::format("PEER = '{}' dofile('{}')", peer.Url(),
                                            SourcePath("tests/net/against_hostile_peers.lua")))});
  EXPECT_EQ(result.status, 0) << result.output;
}

}  // namespace
}  // namespace gannet::test
