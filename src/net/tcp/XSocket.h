#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <mutex>

#include "net/wire/IXReadStream.h"
#include "net/wire/IXWriteStream.h"
#include "platform/io/TcpConnection.h"
#include "platform/types/Object.h"

namespace gannet {

// A TCP socket that cuts what it receives into length-prefixed frames. Reads come from the frame
// being reported and writes go to the send stream. Its operations belong to the main thread; its
// callbacks run on the connection's thread, and none does once `Disconnect` has returned.
class XSocket : public Bindable,
                public IXWriteStream,
                public IXReadStream,
                private TcpConnection::Listener {
public:
  using ConnectOKCall = std::function<void()>;
  using DisconnectCall = std::function<void()>;
  using ReceivedCall = std::function<void(IXReadStream& receiveStream, int msgSize)>;
  using ErrorCall = std::function<void(const std::string& msg)>;

  static constexpr int STREAM_BUFF_LEN = 409600;
  // A peer may send faster than the game reads. Once frames of this many bytes have been reported
  // since the owner last called `ResumeReceiving`, the socket reads no more, and TCP holds the
  // peer back until it does.
  static constexpr size_t MOST_UNTAKEN_BYTES = size_t{4} << 20;

  // The width of the length prefix, 2 or 4, for every socket.
  static inline std::atomic<int> MessageLenthTypeLen = 2;

  bool IsConnected() const;
  // Closes any current socket and begins to connect. Every failure goes to `mErrorCall`.
  void Connection(const std::string& ip, int port);
  void Disconnect();
  // Retires the object: it also frees the streams and drops the callbacks.
  void CloseNet();

  // Writes the prefix and the payload. Raises, and writes nothing, when the prefix cannot count it.
  void WriteFrame(std::string_view payload);
  // Sends the send stream and empties it, also when sending raises. Nothing unless connected.
  void OnSend();
  // Frames leave in `OnSend`, so there is nothing to prepare.
  void NeedSend() {}
  std::optional<std::string_view> GetBuffer() const override { return std::nullopt; }
  int GetLength() const override { return 0; }

  // Arms one receive, unless there is no socket or the stream has ended.
  void OnReceive(TcpConnection* socket);
  // The owner has taken every frame reported so far.
  void ResumeReceiving();
  TcpConnection* CurrentSocket() const { return mSocket.get(); }
  // Reports every complete frame of the current receive stream. Always 0.
  int ProcessReceive();

  // Set these only while there is no socket.
  ConnectOKCall mConnectOKCall;
  DisconnectCall mDisconnectCall;  // offered to the owner, never raised
  ReceivedCall mReceivedCall;
  ErrorCall mErrorCall;

  bool mUseNagle = false;
  // Keep receiving after an error that leaves the socket connected.
  std::atomic<bool> mIsErrorReceived = false;

private:
  void OnConnected(TcpConnection& connection) override;
  void OnConnectFailed(const std::string& message) override;
  void OnReceived(TcpConnection& connection, std::string_view bytes) override;
  void OnReceiveFailed(TcpConnection& connection, const std::string& errorName) override;

  void ReadBytes(std::string& buffer, int count) override;
  void Append(std::string_view bytes) override;

  std::string& ReceiveStream() { return mReceiveStream[mCurReceiveStreamIndex]; }
  bool CutFrame(size_t width);
  void ReceiveMoreUnlessHeld(TcpConnection& connection);
  void RetainPartialFrame();
  void StopReceiving(const std::string& logText, const std::string& errorText);

  std::unique_ptr<char[]> mReceiveBuffer = std::make_unique_for_overwrite<char[]>(STREAM_BUFF_LEN);

  // Scripts may read and write while the connection's thread works on the streams.
  std::recursive_mutex mReceiveLock;
  std::array<std::string, 2> mReceiveStream;
  size_t mCurReceiveStreamIndex = 0;
  size_t mReadPosition = 0;
  std::mutex mSendLock;
  std::string mSendStream;

  std::atomic<bool> mEstablished = false;
  std::atomic<bool> mReceiveEnded = false;
  std::atomic<size_t> mUntakenBytes = 0;
  std::atomic<bool> mReceiveHeld = false;
  int mFailedReceives = 0;

  // Last, so that its thread has ended before anything else is destroyed.
  std::unique_ptr<TcpConnection> mSocket;
};

}  // namespace gannet
