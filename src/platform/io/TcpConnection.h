#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace gannet {

// One outgoing TCP connection, with a thread of its own on which the connect and the receives
// complete. Destroying it closes the socket and waits for that thread: afterwards the listener
// hears nothing more, and the listener itself must never destroy it.
class TcpConnection {
public:
  // Called on the connection's thread, one call at a time. A listener does not throw.
  class Listener {
  public:
    virtual ~Listener() = default;
    virtual void OnConnected(TcpConnection& connection) = 0;
    virtual void OnConnectFailed(const std::string& message) = 0;
    // `bytes` is the filled part of the buffer given to Receive; empty at the end of the stream.
    virtual void OnReceived(TcpConnection& connection, std::string_view bytes) = 0;
    // `errorName` is the system's symbolic name, such as "ECONNRESET".
    virtual void OnReceiveFailed(TcpConnection& connection, const std::string& errorName) = 0;
  };

  // Begins to connect to a numeric IPv4 or IPv6 address. Throws when the address or the port is
  // not valid or no socket can be made.
  TcpConnection(const std::string& address, int port, bool noDelay, Listener& listener);
  ~TcpConnection();

  // True from the connect until a receive shows that the connection is lost. The end of the
  // peer's stream does not clear it: the peer may still be reading.
  bool IsConnected() const;

  // Arms one receive, unless one is armed already. Any thread. The buffer must outlive it.
  void Receive(std::span<char> buffer);

  // Blocks until the system has taken every byte; throws when it cannot. A peer that takes nothing
  // for the stall time-out of TransferSettings ends the connection.
  void Send(std::string_view bytes);

private:
  struct Impl;
  std::unique_ptr<Impl> mImpl;
};

}  // namespace gannet
