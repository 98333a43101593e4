/*
 * Cuts the TCP byte stream into frames, each a length prefix of MessageLenthTypeLen bytes and a
 * payload, and writes frames in the same form. Received bytes go from OnReceived through
 * ProcessReceive and CutFrame to mReceivedCall, whose reader fetches the payload through
 * ReadBytes. The same thread takes mReceiveLock several times on that path, so the lock has to be
 * recursive. Receiving pauses when too many bytes wait for the owner, and ResumeReceiving sets it
 * going again.
 */
#include "net/tcp/XSocket.h"

#include "core/XConfig.h"
#include "core/XLog.h"
#include "net/XUtility.h"
#include "net/tcp/XNetwork.h"
#include "platform/base/Scope.h"

namespace gannet {
namespace {

constexpr int SHORT_PREFIX = 2;
constexpr int MAX_FAILED_RECEIVES = 16;
constexpr auto NETWORK = XLog::LogType::Network;

void TraceChunk(std::string_view bytes) {
  if (XConfig::isDebugNetWorkInDeep && bytes.size() >= sizeof(int16_t)) {
    const int16_t head = XUtility::GetShort(bytes, true);
    XLog::Log(fmt::format("读取了 {}字节!!! len = {}id = {}", bytes.size(), head, head), NETWORK);
  }
}

// The id is read behind the first payload byte and the listing starts at index 5, so a payload of
// 7 bytes lists bytes 5 and 6. Fewer than 5 bytes give id 0 and an empty list.
void TraceFrame(std::string_view payload) {
  constexpr size_t HEADER_SIZE = 5;
  if (!XConfig::isDebugNetWorkInDeep) {
    return;
  }
  const bool hasId = payload.size() >= HEADER_SIZE;
  const uint32_t id = hasId ? static_cast<uint32_t>(XUtility::GetInt(payload.substr(1), true)) : 0;
  std::string text = fmt::format("DebugNetWorkInDeep : msgId = {} bytes = ", id);
  for (size_t i = HEADER_SIZE; i < payload.size(); ++i) {
    text += std::to_string(static_cast<uint8_t>(payload[i])) + ",";
  }
  XLog::Log(text, NETWORK);
}

}  // namespace

// mSocket alone is not enough, because it can exist while the attempt is still under way.
bool XSocket::IsConnected() const {
  return mSocket && mEstablished && mSocket->IsConnected();
}

// A missing address and a connection that throws both end in OnConnectFailed, so the owner learns
// of them through mErrorCall and not by an exception.
void XSocket::Connection(const std::string& ip, int port) {
  Disconnect();
  const std::string address = XNetwork::GetIpV6(ip);
  if (XConfig::isDebugNetWork) {
    XLog::Log(fmt::format("连接服务器....ip: {}  port: {}", address, port), NETWORK);
  }
  if (address.empty()) {
    OnConnectFailed(fmt::format("no address for '{}'", ip));
    return;
  }
  try {
    Listener& listener = *this;
    mSocket = std::make_unique<TcpConnection>(address, port, !mUseNagle, listener);
  } catch (const std::exception& error) {
    OnConnectFailed(error.what());
  }
}

void XSocket::Disconnect() {
  if (mSocket) {
    // Comes first, since closing waits for the socket's thread. After that no callback can disturb
    // the receive state while it is reset.
    mSocket.reset();
    if (XConfig::isDebugNetWork) {
      XLog::Log("断开与服务器连接!!", NETWORK);
    }
  }
  mEstablished = false;
  mReceiveEnded = false;
  mUntakenBytes = 0;
  mReceiveHeld = false;
  mFailedReceives = 0;
  ReceiveStream().clear();
  mReadPosition = 0;
}

void XSocket::CloseNet() {
  Disconnect();
  for (std::string& stream : mReceiveStream) {
    // Swapping with an empty string gives the memory back, which clear alone would keep.
    std::string().swap(stream);
  }
  mConnectOKCall = nullptr;
  mDisconnectCall = nullptr;
  mReceivedCall = nullptr;
  mErrorCall = nullptr;
}

void XSocket::WriteFrame(std::string_view payload) {
  const bool isShort = MessageLenthTypeLen == SHORT_PREFIX;
  // Checked before anything is written, so a refused payload leaves no half frame in mSendStream.
  // The two-byte prefix allows 65535 bytes, the other 2147483647.
  if (payload.size() > (isShort ? UINT16_MAX : INT32_MAX)) {
    throw ArgumentException("a payload of {} bytes is too long for the prefix", payload.size());
  }
  if (isShort) {
    Write(static_cast<uint16_t>(payload.size()));
  } else {
    Write(static_cast<int32_t>(payload.size()));
  }
  Append(payload);
}

void XSocket::OnSend() {
  if (IsConnected()) {
    const std::lock_guard lock(mSendLock);
    // Empties the stream even if Send throws. It is destroyed before the lock, so the clearing is
    // still guarded.
    const ScopeExit empty([this] { mSendStream.clear(); });
    mSocket->Send(mSendStream);
  }
}

// One buffer serves all receives, so a second must not start while one is under way. Once
// StopReceiving has run, this does nothing until Disconnect.
void XSocket::OnReceive(TcpConnection* socket) {
  if (socket && !mReceiveEnded) {
    socket->Receive({mReceiveBuffer.get(), STREAM_BUFF_LEN});
  }
}

// The count is zeroed before the hold is tested, while ReceiveMoreUnlessHeld sets the hold before
// it tests the count again. So at least one side notices the other, and the exchange lets only one
// of them start the receive.
void XSocket::ResumeReceiving() {
  mUntakenBytes = 0;
  if (mReceiveHeld.exchange(false)) {
    OnReceive(mSocket.get());
  }
}

int XSocket::ProcessReceive() {
  const std::lock_guard lock(mReceiveLock);
  mReadPosition = 0;
  // One receive can bring several frames or only a piece of one, so frames are cut until the rest
  // is too short.
  while (CutFrame(static_cast<size_t>(MessageLenthTypeLen))) {
  }
  if (mReadPosition == ReceiveStream().size()) {
    ReceiveStream().clear();
  } else {
    RetainPartialFrame();
  }
  mReadPosition = 0;
  return 0;
}

bool XSocket::CutFrame(size_t width) {
  const std::string_view unread = std::string_view(ReceiveStream()).substr(mReadPosition);
  if (unread.size() < width) {
    return false;
  }
  // Without the cast to uint16_t a length of 40000 would come out as -25536. A four-byte length
  // can still be negative, and is refused below.
  const int size = width == SHORT_PREFIX ? static_cast<uint16_t>(XUtility::GetShort(unread, true))
                                         : XUtility::GetInt(unread, true);
  if (size < 0) {
    throw IOException("invalid frame length: {}", size);
  }
  // With a two-byte prefix and size 5 the frame takes 7 bytes: 10 unread bytes yield it and leave
  // 3, while 6 wait for more.
  const size_t frameSize = width + static_cast<size_t>(size);
  if (unread.size() < frameSize) {
    return false;
  }
  TraceFrame(unread.substr(width, frameSize - width));
  const size_t frameEnd = mReadPosition + frameSize;
  mReadPosition += width;
  if (mReceivedCall) {
    mReceivedCall(*this, size);
    mUntakenBytes += frameSize;
  }
  // Taken from the frame's end and not from what the callback has read, so a callback that reads
  // too little cannot shift the next frame.
  mReadPosition = frameEnd;
  return true;
}

void XSocket::RetainPartialFrame() {
  if (XConfig::isDebugNetWork) {
    XLog::Log("有不完整的信息,等待下次处理", NETWORK);
  }
  // A long frame arrives in many pieces; moving it for each would take quadratic time.
  if (mReadPosition > 0) {
    // The reference is taken before the index flips, as ReceiveStream gives the other buffer
    // afterwards. With 10 bytes and mReadPosition 7, the last 3 move over.
    std::string& previous = ReceiveStream();
    mCurReceiveStreamIndex ^= 1;
    ReceiveStream().assign(previous, mReadPosition);
    previous.clear();
  }
}

void XSocket::OnConnected(TcpConnection& connection) {
  if (XConfig::isDebugNetWork) {
    XLog::Log("连接服务器成功!!", NETWORK);
  }
  {
    const std::lock_guard lock(mSendLock);
    // Drops what was written before this connection stood, so that its first bytes begin a frame.
    mSendStream.clear();
  }
  mEstablished = true;
  OnReceive(&connection);
  if (mConnectOKCall) {
    mConnectOKCall();
  }
}

void XSocket::OnConnectFailed(const std::string& message) {
  if (XConfig::isDebugNetWork) {
    XLog::LogError("服务器连接失败!!", NETWORK);
    XLog::LogError(message, NETWORK);
  }
  if (mErrorCall) {
    mErrorCall(message);
  }
}

void XSocket::OnReceived(TcpConnection& connection, std::string_view bytes) {
  // A receive without bytes is taken as the end of the connection.
  if (bytes.empty()) {
    StopReceiving("socket was disconnected!!", "socket was disconnected!!");
    return;
  }
  mFailedReceives = 0;
  try {
    TraceChunk(bytes);
    const std::lock_guard lock(mReceiveLock);
    ReceiveStream().append(bytes);
    ProcessReceive();
  } catch (const std::exception& error) {
    // The frame boundaries are lost, so nothing that follows can be read.
    StopReceiving(error.what(), error.what());
  }
  // Also reached after an error above, where OnReceive does nothing because mReceiveEnded is set.
  ReceiveMoreUnlessHeld(connection);
}

void XSocket::ReceiveMoreUnlessHeld(TcpConnection& connection) {
  if (mUntakenBytes >= MOST_UNTAKEN_BYTES) {
    mReceiveHeld = true;
    // The owner may have taken the frames meanwhile, without seeing the hold.
    if (mUntakenBytes >= MOST_UNTAKEN_BYTES || !mReceiveHeld.exchange(false)) {
      return;
    }
  }
  OnReceive(&connection);
}

// With mIsErrorReceived set, fifteen failures in a row are retried and the sixteenth ends
// receiving; a receive that brings bytes starts the count again. Without it the first failure is
// the end.
void XSocket::OnReceiveFailed(TcpConnection& connection, const std::string& errorName) {
  if (mIsErrorReceived && connection.IsConnected() && ++mFailedReceives < MAX_FAILED_RECEIVES) {
    OnReceive(&connection);
  } else {
    StopReceiving("connect error!!" + errorName, errorName);
  }
}

void XSocket::StopReceiving(const std::string& logText, const std::string& errorText) {
  mReceiveEnded = true;
  XLog::LogError(logText, NETWORK);
  if (mErrorCall) {
    mErrorCall(errorText);
  }
}

// Serves the reads made inside mReceivedCall. CutFrame has moved mReadPosition past the prefix by
// then, so they begin at the payload.
void XSocket::ReadBytes(std::string& buffer, int count) {
  const std::lock_guard lock(mReceiveLock);
  CopyOut(ReceiveStream(), mReadPosition, buffer, count);
}

void XSocket::Append(std::string_view bytes) {
  const std::lock_guard lock(mSendLock);
  mSendStream.append(bytes);
}

}  // namespace gannet
