/*
 * Hands two listening sockets to a Python script by descriptor number, along with a temporary
 * folder that outlives the server.
 */
#include "support/HostilePeer.h"

namespace gannet::test {

HostilePeer::HostilePeer()
    : mServer(
          {"/usr/bin/python3", SourcePath("tests/support/hostile_peer.py"),
           std::to_string(mHttp.Descriptor()), std::to_string(mFtp.Descriptor()), mFolder.Path()},
          {}, {mHttp.Descriptor(), mFtp.Descriptor()}) {}

}  // namespace gannet::test
