#include "support/LoopbackPort.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/Exception.h"

namespace gannet::test {

LoopbackPort::LoopbackPort(Mode mode)
    : mDescriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
  // The port is left at 0, which asks for any free one. getsockname below overwrites it with the
  // real number.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof(address);
  const int shared = 1;
  // In `Reserve` mode this lets a server that sets the same option bind the port as well, as long
  // as this socket does not listen.
  setsockopt(mDescriptor, SOL_SOCKET, SO_REUSEADDR, &shared, sizeof(shared));
  if (bind(mDescriptor, generic, size) != 0 ||
      (mode == Mode::Listen && listen(mDescriptor, SOMAXCONN) != 0) ||
      getsockname(mDescriptor, generic, &size) != 0) {
    throw IOException("cannot listen on the loopback interface");
  }
  mAddress = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
}

LoopbackPort::~LoopbackPort() {
  close(mDescriptor);
}

}  // namespace gannet::test
