/*
 * Runs a Python FTP server on a socket that this process has already bound and set listening. A
 * client may therefore connect before the interpreter is ready: its connection waits in the
 * socket's queue.
 */
#include "support/FtpPeer.h"

namespace gannet::test {
namespace {

constexpr const char* SERVER = R"(
import logging, socket, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

logging.basicConfig(level=logging.ERROR)
FTPHandler.authorizer = DummyAuthorizer()
FTPHandler.authorizer.add_anonymous(sys.argv[1])
FTPHandler.authorizer.add_user("sailor", "hunter2", sys.argv[1])
FTPServer(socket.socket(fileno=int(sys.argv[2])), FTPHandler).serve_forever()
)";

}  // namespace

// With "-c" the script's own arguments start at sys.argv[1], here the folder, followed by the
// number of the inherited descriptor.
FtpPeer::FtpPeer(const std::string& root)
    : mServer({"/usr/bin/python3", "-c", SERVER, root, std::to_string(mPort.Descriptor())}, {},
              {mPort.Descriptor()}) {}

}  // namespace gannet::test
