#pragma once

#include "core/objects/XModule.h"
#include "net/tcp/FrameQueue.h"
#include "net/tcp/XSocket.h"
#include "net/wire/IXMessage.h"

namespace gannet {

// The connection to the game server. Frames queue up on the socket's thread and reach the Lua
// global "OnNetworkReceived" in the module's update, followed by the table's "onConnectError" and
// "onConnectOK". It never reconnects by itself.
class XNetwork : public XModule {
public:
  using CreateDelegate = std::function<std::shared_ptr<IXMessage>(IXReadStream& stream, int size)>;
  using DecodeDelegate = Callback<void(IXMessage& msg)>;

  XNetwork();

  // Keeps the handler for message types that decode natively. The first of a type stays.
  static void SBindMessage(uint16_t msgType, DecodeDelegate handler);
  // Whether four dotted numbers stand anywhere in the text.
  static bool IsIPAddress(std::string_view text);
  // The address to connect to, of either family; empty when there is none. It may block.
  static std::string GetIpV6(const std::string& hostOrHostName);
  static std::string FinalUrl(std::string url) { return url; }

  // A frame becomes a message just before it is delivered.
  void SetMessageCreator(CreateDelegate creator);
  // For the current socket object only.
  void SetSocketIsErrorReceived(bool flag) { mSocket->mIsErrorReceived = flag; }
  void CloseNagle();
  void MessageUseIntSize() { XSocket::MessageLenthTypeLen = sizeof(int32_t); }

  void ConnectServer(std::string_view ip, int port);
  void ReConnectServer();
  bool IsConnected() const { return mSocket->IsConnected(); }
  // One frame, written at once. Nothing unless connected.
  void Send(std::string_view bytes);
  // Both drop the frames that Lua has not had yet. Closing a socket cannot fail.
  void DisconnectServer() { CloseNet(); }
  void CloseNet();

  std::string GetErrorMsg() const;
  void SetErrorMsg(std::string_view text);

  void OnUpdate(float dtTime, float unscaleDtTime) override;
  void OnUnregister() override;
  void OnReset() override;
  void OnInitFunctions() override;

  std::string mIP;
  int mPort = 0;
  // Set by the socket's thread and cleared by the update that reports them.
  std::atomic<bool> mIsError = false;
  std::atomic<bool> mIsConnectOK = false;

private:
  void ResetData();
  void DropMessages();
  void TakeMessages();
  void DeliverMessages();
  void ReportConnected();

  void OnConnectServer() { mIsConnectOK = true; }
  void OnDisconnectServer() { ReConnectServer(); }
  void OnReceivedFromServer(IXReadStream& stream, int size);
  void OnConnectError(const std::string& text);

  LuaFunction onConnectOKCall;
  LuaFunction onConnectErrorCall;
  LuaFunction mSocketReceivedFunction;
  CreateDelegate mMsgCreator;
  bool mUseNagle = false;

  // Never held while Lua runs: Lua may close the socket, which waits for the socket's thread.
  mutable std::mutex mLock;
  FrameQueue mMsgQueue;
  std::string mErrorMsg;

  // What the update has taken from the queue.
  FrameQueue mTaken;

  // Last, so that its thread has ended before anything else is destroyed.
  std::shared_ptr<XSocket> mSocket;
};

}  // namespace gannet
