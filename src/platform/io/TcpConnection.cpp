#include "platform/io/TcpConnection.h"

#include <poll.h>
#include <sys/socket.h>
#include <asio/dispatch.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>

#include "platform/io/SocketException.h"
#include "platform/io/TransferSettings.h"

namespace gannet {
namespace {

using asio::ip::tcp;

void ThrowIfFailed(const asio::error_code& error) {
  if (error) {
    throw SocketException("{}", error.message());
  }
}

tcp::endpoint ParseEndpoint(const std::string& address, int port) {
  if (port < 0 || port > 65535) {
    throw SocketException("invalid port: {}", port);
  }
  asio::error_code error;
  const asio::ip::address parsed = asio::ip::make_address(address, error);
  if (error) {
    throw SocketException("invalid address: '{}'", address);
  }
  return {parsed, static_cast<unsigned short>(port)};
}

std::string SymbolicName(const asio::error_code& error) {
  static constexpr std::pair<int, const char*> NAMES[] = {{ECONNRESET, "ECONNRESET"},
                                                          {ECONNABORTED, "ECONNABORTED"},
                                                          {ETIMEDOUT, "ETIMEDOUT"},
                                                          {ECONNREFUSED, "ECONNREFUSED"},
                                                          {EHOSTUNREACH, "EHOSTUNREACH"},
                                                          {ENETDOWN, "ENETDOWN"},
                                                          {ENETUNREACH, "ENETUNREACH"},
                                                          {ENETRESET, "ENETRESET"},
                                                          {ENOTCONN, "ENOTCONN"},
                                                          {ENOBUFS, "ENOBUFS"},
                                                          {ENOMEM, "ENOMEM"},
                                                          {EPIPE, "EPIPE"}};
  for (const auto& [code, name] : NAMES) {
    if (code == error.value()) {
      return name;
    }
  }
  return "E" + std::to_string(error.value());
}

bool ConnectionSurvives(const asio::error_code& error) {
  return error == asio::error::no_buffer_space || error == asio::error::no_memory;
}

[[noreturn]] void ThrowSystemError(int code) {
  throw SocketException("{}", std::system_category().message(code));
}

// False when the deadline passes first.
bool AwaitRoomToSend(int descriptor, std::chrono::steady_clock::time_point deadline) {
  using namespace std::chrono;
  for (;;) {
    const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
    if (left <= 0) {
      return false;
    }
    pollfd wanted{descriptor, POLLOUT, 0};
    const int ready = poll(&wanted, 1, static_cast<int>(std::min<int64_t>(left, INT32_MAX)));
    if (ready > 0) {
      return true;
    }
    if (ready < 0 && errno != EINTR) {
      ThrowSystemError(errno);
    }
  }
}

}  // namespace

struct TcpConnection::Impl {
  Impl(TcpConnection& owner, Listener& listener) : owner(owner), listener(listener) {}

  void OnConnect(const asio::error_code& error) {
    if (error) {
      listener.OnConnectFailed(error.message());
      return;
    }
    connected = true;
    listener.OnConnected(owner);
  }

  void Arm(std::span<char> buffer) {
    if (receiving || !connected) {
      return;
    }
    receiving = true;
    socket.async_read_some(asio::buffer(buffer.data(), buffer.size()),
                           [this, buffer](const asio::error_code& error, size_t count) {
                             OnReceive(error, {buffer.data(), count});
                           });
  }

  void OnReceive(const asio::error_code& error, std::string_view bytes) {
    receiving = false;
    if (!error || error == asio::error::eof) {
      listener.OnReceived(owner, bytes);
      return;
    }
    connected = ConnectionSurvives(error);
    listener.OnReceiveFailed(owner, SymbolicName(error));
  }

  TcpConnection& owner;
  Listener& listener;
  asio::io_context context{1};
  tcp::socket socket{context};
  std::atomic<bool> connected = false;
  bool receiving = false;
  std::thread thread;
};

TcpConnection::TcpConnection(const std::string& address, int port, bool noDelay, Listener& listener)
    : mImpl(std::make_unique<Impl>(*this, listener)) {
  const tcp::endpoint endpoint = ParseEndpoint(address, port);
  Impl* impl = mImpl.get();
  asio::error_code error;
  ThrowIfFailed(impl->socket.open(endpoint.protocol(), error));
  ThrowIfFailed(impl->socket.set_option(tcp::no_delay(noDelay), error));
  impl->socket.async_connect(endpoint,
                             [impl](const asio::error_code& result) { impl->OnConnect(result); });
  impl->thread = std::thread([impl] {
    const auto keepRunning = asio::make_work_guard(impl->context);
    impl->context.run();
  });
}

TcpConnection::~TcpConnection() {
  mImpl->context.stop();
  mImpl->thread.join();
  asio::error_code ignored;
  mImpl->socket.shutdown(tcp::socket::shutdown_both, ignored);
  mImpl->socket.close(ignored);
}

bool TcpConnection::IsConnected() const {
  return mImpl->connected;
}

void TcpConnection::Receive(std::span<char> buffer) {
  asio::dispatch(mImpl->context, [impl = mImpl.get(), buffer] { impl->Arm(buffer); });
}

void TcpConnection::Send(std::string_view bytes) {
  const int descriptor = mImpl->socket.native_handle();
  auto deadline = std::chrono::steady_clock::now() + TransferSettings::StallTimeout();
  while (!bytes.empty()) {
    const ssize_t sent = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent >= 0) {
      bytes.remove_prefix(static_cast<size_t>(sent));
      deadline = std::chrono::steady_clock::now() + TransferSettings::StallTimeout();
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (!AwaitRoomToSend(descriptor, deadline)) {
        // Part of a frame may have gone, so nothing sent later could be read: the connection ends.
        mImpl->connected = false;
        asio::error_code ignored;
        mImpl->socket.shutdown(tcp::socket::shutdown_both, ignored);
        ThrowSystemError(ETIMEDOUT);
      }
    } else if (errno != EINTR) {
      ThrowSystemError(errno);
    }
  }
}

}  // namespace gannet
