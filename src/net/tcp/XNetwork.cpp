/*
 * Joins the game connection to Lua across two threads. The socket's thread leaves its results in a
 * locked frame queue, an error text and two flags, and OnUpdate collects them and calls Lua.
 * ConnectServer stores the address and goes on through ReConnectServer. A closed XSocket is not
 * used again: ResetData puts a new one in its place, so the methods use mSocket without a null
 * check.
 */
#include "net/tcp/XNetwork.h"

#include "core/XConfig.h"
#include "core/XLog.h"
#include "core/scripting/XLuaClient.h"
#include "net/wire/XMessageBase.h"
#include "platform/base/Console.h"
#include "platform/base/Pattern.h"
#include "platform/io/HostLookup.h"

namespace gannet {

namespace {

constexpr auto NETWORK = XLog::LogType::Network;

auto& mDecodeFunctionMap = Immortal<std::unordered_map<uint16_t, XNetwork::DecodeDelegate>>();

void Trace(const std::string& text) {
  if (XConfig::isDebugNetWork) {
    XLog::Log(text, NETWORK);
  }
}

// Takes the last address that the lookup gives. A lookup that throws is logged and ends as empty
// text, which XSocket::Connection reports as a failed connection.
std::string Resolve(const std::string& hostName) {
  std::string address;
  try {
    address = hostName.empty() ? "" : LookUpHost(hostName).back();
  } catch (const std::exception& error) {
    XLog::LogError(fmt::format("GetIPAddress error: {}", error.what()), NETWORK);
  }
  Trace("---connectIP--- " + address);
  return address;
}

}  // namespace

XNetwork::XNetwork() {
  ResetData();
  mMsgCreator = [](IXReadStream& stream, int size) { return XMessageBase::Create(stream, size); };
}

void XNetwork::SBindMessage(uint16_t msgType, DecodeDelegate handler) {
  if (!handler) {
    XLog::LogError("创建函数不能为空!!", NETWORK);
  } else if (!mDecodeFunctionMap.try_emplace(msgType, std::move(handler)).second) {
    XLog::LogError(fmt::format("id为: {} 不能重复添加!!!!!", msgType), NETWORK);
  } else if (XConfig::isDebug) {
    XLog::Log(fmt::format("添加消息处理: {}", msgType), NETWORK);
  }
}

bool XNetwork::IsIPAddress(std::string_view text) {
  static const Pattern DOTTED(R"(\b\d{1,3}\.\d{1,3}\.\d{1,3}\.\d{1,3}\b)");
  return DOTTED.Find(text).has_value();
}

std::string XNetwork::GetIpV6(const std::string& hostOrHostName) {
  // A name such as "10.0.0.1.example.com" only looks like an address.
  const bool isAddress = IsIPAddress(hostOrHostName) && IsNumericAddress(hostOrHostName);
  const std::string address = isAddress ? hostOrHostName : Resolve(hostOrHostName);
  Trace(fmt::format("hostOrHostName: -----{}  -------- ip {}", hostOrHostName, address));
  return address;
}

void XNetwork::SetMessageCreator(CreateDelegate creator) {
  if (!creator) {
    throw ArgumentException("the message creator must not be nil");
  }
  mMsgCreator = std::move(creator);
}

// The member covers sockets that ResetData makes later, the second line the present one. XSocket
// reads the setting when it connects, so an open connection keeps what it had.
void XNetwork::CloseNagle() {
  mUseNagle = false;
  mSocket->mUseNagle = false;
}

void XNetwork::ConnectServer(std::string_view ip, int port) {
  mIP = ip;
  mPort = port;
  ReConnectServer();
}

// mSocket is copied only after DisconnectServer, which replaces it. IsConnected is false while an
// attempt is under way, so the plain Disconnect is what ends such an attempt. If it has just
// succeeded, its pending notice and its frames are dropped too.
void XNetwork::ReConnectServer() {
  if (IsConnected()) {
    DisconnectServer();
  }
  // An attempt still under way could succeed at any moment. Lua must hear nothing of it.
  const std::shared_ptr<XSocket> socket = mSocket;
  socket->Disconnect();
  if (mIsConnectOK.exchange(false)) {
    DropMessages();
  }
  socket->Connection(std::string(mIP), mPort);
}

void XNetwork::Send(std::string_view bytes) {
  if (IsConnected()) {
    mSocket->WriteFrame(bytes);
    mSocket->OnSend();
  }
}

// The temporary copy keeps the socket object alive until its own CloseNet has returned.
void XNetwork::CloseNet() {
  std::shared_ptr(mSocket)->CloseNet();
  ResetData();
}

std::string XNetwork::GetErrorMsg() const {
  const std::lock_guard lock(mLock);
  return mErrorMsg;
}

void XNetwork::SetErrorMsg(std::string_view text) {
  const std::lock_guard lock(mLock);
  mErrorMsg = text;
}

// An error raised after the first line waits for the next update. A new connection is reported
// last.
void XNetwork::OnUpdate(float, float) {
  // Read before the frames are taken, so that an error never overtakes the frames ahead of it.
  const bool failed = mIsError;
  TakeMessages();
  DeliverMessages();
  if (failed && mIsError.exchange(false)) {
    XLuaClient::CallMethod(onConnectErrorCall, mScriptTable, GetErrorMsg());
  }
  if (mIsConnectOK.exchange(false)) {
    ReportConnected();
  }
}

void XNetwork::OnUnregister() {
  // Runs on leaving the function, so after both functions are released, and also when the base
  // call throws.
  const ScopeExit close([this] { CloseNet(); });
  XModule::OnUnregister();
  onConnectOKCall.Release();
  onConnectErrorCall.Release();
  Trace("网络层退出!");
}

void XNetwork::OnReset() {
  XModule::OnReset();
  DisconnectServer();
}

void XNetwork::OnInitFunctions() {
  XModule::OnInitFunctions();
  onConnectOKCall = GetFunction("onConnectOK");
  onConnectErrorCall = GetFunction("onConnectError");
}

// XSocket::CloseNet clears the callbacks, so each new socket gets its own set. mIsConnectOK is
// cleared so that a success of the old socket is not reported for the new one.
void XNetwork::ResetData() {
  mSocket = std::make_shared<XSocket>();
  mSocket->mConnectOKCall = [this] { OnConnectServer(); };
  mSocket->mDisconnectCall = [this] { OnDisconnectServer(); };
  mSocket->mReceivedCall = [this](IXReadStream& stream, int size) {
    OnReceivedFromServer(stream, size);
  };
  mSocket->mErrorCall = [this](const std::string& text) { OnConnectError(text); };
  mSocket->mUseNagle = mUseNagle;
  mIsConnectOK = false;
  DropMessages();
}

// The socket's thread fills mMsgQueue but never touches mTaken, so only the former needs the lock.
// When Lua closes the net from within a message, the emptied mTaken also ends the loop in
// DeliverMessages.
void XNetwork::DropMessages() {
  mTaken.Clear();
  const std::lock_guard lock(mLock);
  mMsgQueue.Clear();
}

// Clearing mTaken before the swap hands the socket's thread an empty queue. Frames are still left
// in mTaken if the message creator threw, and those are delivered before new ones are taken.
void XNetwork::TakeMessages() {
  const std::lock_guard lock(mLock);
  // A greeting waits until the first notice has fetched the function that it is meant for.
  const bool awaitsNotice = !mSocketReceivedFunction && mIsConnectOK;
  if (!awaitsNotice && !mTaken.HasNext()) {
    mTaken.Clear();
    std::swap(mTaken, mMsgQueue);
    mSocket->ResumeReceiving();
  }
}

// A frame for which the creator gives null is skipped. An error from Domessage is logged and the
// next frame follows, while an error from the creator leaves this function.
void XNetwork::DeliverMessages() {
  while (mTaken.HasNext()) {
    const std::shared_ptr<IXMessage> message = mMsgCreator(mTaken, mTaken.Next());
    if (!message) {
      continue;
    }
    try {
      message->Domessage(mSocketReceivedFunction);
    } catch (const std::exception& error) {
      Console::LogError(error.what());
    }
    message->Reset();
  }
}

// The global is looked up before the notice and again at each connection, so a function that has
// been redefined is picked up then.
void XNetwork::ReportConnected() {
  mSocketReceivedFunction = LuaClient::GetFunction("OnNetworkReceived");
  XLuaClient::CallMethod(onConnectOKCall, mScriptTable);
}

// Runs on the socket's thread. Push copies the payload at once, because the stream stands at this
// frame only during the call.
void XNetwork::OnReceivedFromServer(IXReadStream& stream, int size) {
  const std::lock_guard lock(mLock);
  mMsgQueue.Push(stream, size);
}

// The text is stored before the flag is raised, since OnUpdate reads the text once it has seen the
// flag.
void XNetwork::OnConnectError(const std::string& text) {
  SetErrorMsg(text);
  mIsError = true;
}

}  // namespace gannet
