/*
 * Runs a real connection over loopback against a peer that reads nothing, reads slowly or resets,
 * and checks how a blocking send ends in each case. Connect builds the connection, lets the peer
 * accept it and waits for the recorder to hear of it, so that a send starts on an open connection.
 * The tests then send more than the system buffers hold, which makes the sender wait for the peer.
 * Helper threads play the peer's part while the test's own thread sits in the send.
 */
#include <gmock/gmock.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "platform/io/SocketException.h"
#include "platform/io/TcpConnection.h"
#include "platform/io/TransferSettings.h"
#include "support/LoopbackPort.h"
#include "support/Waiting.h"

namespace gannet {
namespace {

using namespace std::chrono_literals;

// More than the system buffers on both sides of a loopback connection.
const std::string FLOOD(64 << 20, 'x');

// The flags are atomic because the test's thread polls them while the callbacks may run on
// another. An end counts whether it comes as an empty read or as a failure.
class Recorder : public TcpConnection::Listener {
public:
  void OnConnected(TcpConnection&) override { connected = true; }
  void OnConnectFailed(const std::string&) override {}
  void OnReceived(TcpConnection&, std::string_view bytes) override { ended = bytes.empty(); }
  void OnReceiveFailed(TcpConnection&, const std::string&) override { ended = true; }

  std::atomic<bool> connected = false;
  std::atomic<bool> ended = false;
};

// A peer that accepts the connection and reads nothing unless asked to.
class Sluggard {
public:
  Sluggard() = default;
  Sluggard(const Sluggard&) = delete;
  Sluggard& operator=(const Sluggard&) = delete;
  // Without an accepted connection, or after a reset, this closes -1, which merely fails.
  ~Sluggard() { close(mConnection); }

  const test::LoopbackPort& Port() const { return mPort; }
  void Accept() {
    // Each attempt stores its result, so a failed accept leaves -1 behind and the next attempt
    // starts afresh.
    EXPECT_TRUE(test::Eventually(
        [&] { return (mConnection = accept(mPort.Descriptor(), nullptr, nullptr)) >= 0; }));
  }
  void Reset() {
    // Lingering for zero seconds makes close drop the connection with a reset in place of an
    // orderly end.
    const linger abrupt{1, 0};
    setsockopt(mConnection, SOL_SOCKET, SO_LINGER, &abrupt, sizeof(abrupt));
    // Leaving -1 behind keeps the destructor from closing the same number again, which could by
    // then belong to another descriptor.
    close(std::exchange(mConnection, -1));
  }
  size_t ReadAll(size_t count, std::chrono::milliseconds pause = {}) {
    std::vector<char> buffer(1 << 20);
    size_t total = 0;
    while (total < count) {
      // Waits for a full buffer, so the pause comes once for each mebibyte. The count should be a
      // multiple of that size: otherwise the last call waits for bytes beyond it until the sender
      // closes.
      const ssize_t got = recv(mConnection, buffer.data(), buffer.size(), MSG_WAITALL);
      if (got <= 0) {
        break;
      }
      total += static_cast<size_t>(got);
      std::this_thread::sleep_for(pause);
    }
    return total;
  }

private:
  test::LoopbackPort mPort;
  int mConnection = -1;
};

std::unique_ptr<TcpConnection> Connect(Sluggard& peer, Recorder& recorder) {
  const std::string& address = peer.Port().Address();
  const int port = std::stoi(address.substr(address.rfind(':') + 1));
  auto connection = std::make_unique<TcpConnection>("127.0.0.1", port, true, recorder);
  peer.Accept();
  EXPECT_TRUE(test::Eventually([&] { return recorder.connected.load(); }));
  return connection;
}

TEST(TcpConnection, ASendToAPeerThatReadsNothingEndsTheConnection) {
  // The setting is static and outlives the test, so a test that depends on it sets its own value
  // first.
  TransferSettings::SetStallTimeout(1s);
  Sluggard peer;
  Recorder recorder;
  const auto connection = Connect(peer, recorder);
  char buffer[16];
  // A receive is left pending so that the listener hears of the end that the failed send brings
  // about.
  connection->Receive(buffer);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THAT([&] { connection->Send(FLOOD); },
              testing::ThrowsMessage<SocketException>(testing::HasSubstr("timed out")));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  EXPECT_FALSE(connection->IsConnected());
  EXPECT_TRUE(test::Eventually([&] { return recorder.ended.load(); }));
  // The peer gets what was already in the buffers and then meets the end, short of the full
  // amount.
  EXPECT_LT(peer.ReadAll(FLOOD.size()), FLOOD.size());
}

TEST(TcpConnection, APeerThatReadsSlowlyGetsAllInTheEnd) {
  TransferSettings::SetStallTimeout(500ms);
  Sluggard peer;
  Recorder recorder;
  const auto connection = Connect(peer, recorder);
  const std::string_view bytes = std::string_view(FLOOD).substr(0, 16 << 20);
  std::atomic<size_t> read = 0;
  // Sixteen reads with a pause of 100 ms after each take at least 1.6 s, over three times the
  // stall timeout. The send can pass only if progress starts the timeout anew.
  std::thread reader([&] { read = peer.ReadAll(bytes.size(), 100ms); });
  EXPECT_NO_THROW(connection->Send(bytes));
  reader.join();
  EXPECT_EQ(read, bytes.size());
}

TEST(TcpConnection, AResetDuringASendEndsItAtOnce) {
  // Far longer than the 10 s allowed below, so a pass cannot come from the timeout.
  TransferSettings::SetStallTimeout(60s);
  Sluggard peer;
  Recorder recorder;
  const auto connection = Connect(peer, recorder);
  std::thread resetter([&] {
    std::this_thread::sleep_for(200ms);
    peer.Reset();
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(connection->Send(FLOOD), SocketException);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  resetter.join();
}

TEST(TcpConnection, ASignalDoesNotInterruptASend) {
  struct sigaction quiet {};
  // The handler does nothing but has to be there, as the signal would otherwise end the process.
  // No restart flag is set, so a blocked system call returns early with EINTR.
  quiet.sa_handler = [](int) {};
  sigaction(SIGUSR1, &quiet, nullptr);
  Sluggard peer;
  Recorder recorder;
  const auto connection = Connect(peer, recorder);
  const pthread_t sender = pthread_self();
  std::atomic<size_t> read = 0;
  std::thread reader([&] {
    // The peer reads nothing for these 250 ms, so the signals reach the sender while it waits on
    // full buffers.
    for (int i = 0; i < 5; ++i) {
      std::this_thread::sleep_for(50ms);
      pthread_kill(sender, SIGUSR1);
    }
    read = peer.ReadAll(FLOOD.size());
  });
  EXPECT_NO_THROW(connection->Send(FLOOD));
  reader.join();
  EXPECT_EQ(read, FLOOD.size());
}

}  // namespace
}  // namespace gannet
