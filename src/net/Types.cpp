#include "net/Types.h"

#include "net/http/XWebRequest.h"
#include "net/tcp/XNetwork.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {

namespace {

void SetPrefixWidth(int width) {
  if (width != sizeof(int16_t) && width != sizeof(int32_t)) {
    throw ArgumentException("the length prefix has 2 or 4 bytes, not {}", width);
  }
  XSocket::MessageLenthTypeLen = width;
}

// Nothing that a script can name is safe on the socket's thread, so its sockets have no callbacks.
void RefuseCallback(XSocket&, const Value& callback) {
  if (!callback.IsNil()) {
    throw ArgumentException("a socket's callbacks run on its own thread; scripts cannot set them");
  }
}

void DescribeSocket(TypeRegistry& types) {
  auto socket = types.Class<XSocket, Bindable, IXWriteStream, IXReadStream>("Gannet.XSocket");
  socket.New<>()
      .Constant("STREAM_BUFF_LEN", XSocket::STREAM_BUFF_LEN)
      .StaticProperty(
          "MessageLenthTypeLen", [] { return XSocket::MessageLenthTypeLen.load(); },
          &SetPrefixWidth)
      .Field("mUseNagle", &XSocket::mUseNagle, Lua)
      .Property(
          "mIsErrorReceived", [](XSocket& self) { return self.mIsErrorReceived.load(); },
          [](XSocket& self, bool flag) { self.mIsErrorReceived = flag; })
      .Method("NeedSend", &XSocket::NeedSend)
      .Method("IsConnected", &XSocket::IsConnected)
      .Method("Connection", &XSocket::Connection)
      .Method("Disconnect", &XSocket::Disconnect)
      .Method("CloseNet", &XSocket::CloseNet)
      .Method("OnSend", &XSocket::OnSend)
      .Method("OnReceive", [](XSocket& self) { self.OnReceive(self.CurrentSocket()); })
      .Method("ProcessReceive", &XSocket::ProcessReceive);
  for (const char* name : {"mConnectOKCall", "mDisconnectCall", "mReceivedCall", "mErrorCall"}) {
    socket.Property(
        name, [](XSocket&) { return Value(); }, &RefuseCallback);
  }
}

void DescribeNetwork(TypeRegistry& types) {
  types.Class<XNetwork, XModule>("Gannet.XNetwork")
      .New<>()
      .Static("SBindMessage", &XNetwork::SBindMessage)
      .Static("GetIpV6", &XNetwork::GetIpV6)
      .Static("FinalUrl", &XNetwork::FinalUrl)
      .Field("mIP", &XNetwork::mIP, Lua)
      .Field("mPort", &XNetwork::mPort, Lua)
      .Property("mErrorMsg", &XNetwork::GetErrorMsg, &XNetwork::SetErrorMsg)
      .Property(
          "mIsError", [](XNetwork& self) { return self.mIsError.load(); },
          [](XNetwork& self, bool flag) { self.mIsError = flag; })
      .Property(
          "mIsConnectOK", [](XNetwork& self) { return self.mIsConnectOK.load(); },
          [](XNetwork& self, bool flag) { self.mIsConnectOK = flag; })
      .Method("SetMessageCreator", &XNetwork::SetMessageCreator)
      .Method("SetSocketIsErrorReceived", &XNetwork::SetSocketIsErrorReceived)
      .Method("Send", &XNetwork::Send)
      .Method("ConnectServer", &XNetwork::ConnectServer)
      .Method("ReConnectServer", &XNetwork::ReConnectServer)
      .Method("IsConnected", &XNetwork::IsConnected)
      .Method("DisconnectServer", &XNetwork::DisconnectServer)
      .Method("CloseNet", &XNetwork::CloseNet)
      .Method("CloseNagle", &XNetwork::CloseNagle)
      .Method("MessageUseIntSize", &XNetwork::MessageUseIntSize);
}

void DescribeWebRequest(TypeRegistry& types) {
  using Call = XWebRequest::WWWCompleteCall;
  types.Class<XWebRequest, XModule>("Gannet.XWebRequest")
      .New<>()
      .New<std::string_view, Call>()
      .Static("CreateRequest", &XWebRequest::CreateRequest)
      .Method("AddField", Pick<std::string_view, std::string_view>(&XWebRequest::AddField))
      .Method("AddField", Pick<std::string_view, int64_t>(&XWebRequest::AddField))
      .Method("Post", Pick<>(&XWebRequest::Post))
      .Method("Post", Pick<std::string_view, bool>(&XWebRequest::Post))
      .Method("PostWithCall", &XWebRequest::PostWithCall)
      .Method("Get", Pick<>(&XWebRequest::Get))
      .Method("Get", Pick<Call>(&XWebRequest::Get))
      .Method("HasError", &XWebRequest::HasError)
      .Method("GetDataAsText", &XWebRequest::GetDataAsText)
      .Method("GetDataAsError", &XWebRequest::GetDataAsError)
      .Method("SetConnectTimeout", &XWebRequest::SetConnectTimeout)
      .Method("ClearNetworkData", &XWebRequest::ClearNetworkData);
}

}  // namespace

void RegisterNetTypes(TypeRegistry& types) {
  DescribeSocket(types);
  DescribeNetwork(types);
  DescribeWebRequest(types);
  RegisterWireTypes(types);
  RegisterBridgeTypes(types);
  RegisterServiceTypes(types);
}

}  // namespace gannet
