/*
 * Plays a scripted server on one background thread. For each prepared answer it waits for a
 * connection, then for some request bytes, sends the answer and closes. Each wait watches the
 * thread's stop token, so destroying the object ends a wait in progress.
 */
#include "support/CannedPeer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gannet::test {
namespace {

bool AwaitInput(int descriptor, const std::stop_token& stop) {
  // poll cannot see a stop request, so it gives up after 10 ms and the loop checks again.
  pollfd wanted{descriptor, POLLIN};
  while (!stop.stop_requested()) {
    if (poll(&wanted, 1, 10) > 0) {
      return true;
    }
  }
  return false;
}

void Answer(int connection, const std::string& answer, CannedPeer::Then then,
            const std::stop_token& stop) {
  char request[4096];
  if (AwaitInput(connection, stop) && recv(connection, request, sizeof(request), 0) > 0) {
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
  }
  if (then == CannedPeer::Then::FallSilent) {
    // A client's hang-up also counts as input, so this ends with more bytes, a disconnect or a
    // stop.
    AwaitInput(connection, stop);
  }
  close(connection);
}

}  // namespace

CannedPeer::CannedPeer(std::vector<std::string> answers, Then then)
    : mThread([this, answers = std::move(answers), then](const std::stop_token& stop) {
        for (const std::string& answer : answers) {
          if (AwaitInput(mPort.Descriptor(), stop)) {
            Answer(accept4(mPort.Descriptor(), nullptr, nullptr, SOCK_CLOEXEC), answer, then, stop);
          }
        }
      }) {}

}  // namespace gannet::test
