#pragma once

#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackPort.h"

namespace gannet::test {

// Misbehaves as no real web server will on request: answers each connection in turn with the next
// of the given byte strings, whatever was asked. Later connections get no answer.
class CannedPeer {
public:
  enum class Then { HangUp, FallSilent };

  explicit CannedPeer(std::vector<std::string> answers, Then then = Then::HangUp);

  std::string Url() const { return "http://" + mPort.Address(); }

private:
  LoopbackPort mPort;
  std::jthread mThread;
};

}  // namespace gannet::test
