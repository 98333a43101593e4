#pragma once

#include <string>

namespace gannet::test {

// A socket that holds a free loopback port, so that no two tests can race for it.
class LoopbackPort {
public:
  // `Reserve` refuses connections until a server binds the port with a socket of its own.
  enum class Mode { Listen, Reserve };

  explicit LoopbackPort(Mode mode = Mode::Listen);
  ~LoopbackPort();
  LoopbackPort(const LoopbackPort&) = delete;
  LoopbackPort& operator=(const LoopbackPort&) = delete;

  int Descriptor() const { return mDescriptor; }
  // "127.0.0.1:port"
  const std::string& Address() const { return mAddress; }

private:
  int mDescriptor;
  std::string mAddress;
};

}  // namespace gannet::test
