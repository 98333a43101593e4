/*
 * Sends an HTTP request and polls it from `OnUpdate` until it is done or its time-out has run
 * down, then hands the outcome to the callback. The sending methods pass `CanSend` and end in
 * `Send`, which stores the request and raises the flag that `OnUpdate` waits for. `Finish` drops
 * the request after the callback, so its text and error must be read inside the callback.
 */
#include "net/http/XWebRequest.h"

#include "core/XConfig.h"
#include "core/XLog.h"
#include "platform/base/Console.h"
#include "platform/io/Digest.h"
#include "platform/io/Gzip.h"
#include "platform/scene/Time.h"

namespace gannet {

namespace {

void Notice(std::string_view text) {
  if (XConfig::isDebug) {
    XLog::Log(text, XLog::LogType::Network);
  }
}

// The text is formatted only when network debugging is on, but callers still evaluate the
// arguments, such as an encoded form, on each call.
template <class... A>
void Trace(fmt::format_string<A...> format, A&&... arguments) {
  if (XConfig::isDebugNetWork) {
    XLog::Log(fmt::format(format, std::forward<A>(arguments)...), XLog::LogType::Network);
  }
}

// When compression fails, the error is logged and the plain JSON is returned, so the request still
// goes out with an uncompressed body.
std::string Compress(std::string_view json) {
  try {
    std::string text = Base64Encode(GzipCompress(json));
    Trace("compress json -> {}", text);
    return text;
  } catch (const std::exception& error) {
    Console::LogError("Compress json fail " + Describe(error));
    return std::string(json);
  }
}

}  // namespace

XWebRequest::XWebRequest(std::string_view url, WWWCompleteCall completeCall)
    : mPostForm(WebForm()), mUrl(url), mCallback(std::move(completeCall)) {}

std::shared_ptr<XWebRequest> XWebRequest::CreateRequest(std::string_view url,
                                                        WWWCompleteCall completeCall) {
  return std::make_shared<XWebRequest>(url, std::move(completeCall));
}

void XWebRequest::AddField(std::string_view fieldName, std::string_view value) {
  if (mPostForm) {
    mPostForm->AddField(fieldName, value);
  } else {
    Notice("WWWForm create fails !!");
  }
}

void XWebRequest::AddField(std::string_view fieldName, int64_t value) {
  AddField(fieldName, std::to_string(value));
}

void XWebRequest::Post() {
  if (CanSend()) {
    SendPost("application/x-www-form-urlencoded", mPostForm->Encoded());
    Trace("post -> {}?{}", mUrl, mPostForm->Encoded());
  }
}

void XWebRequest::PostWithCall(WWWCompleteCall completeCall) {
  mCallback = std::move(completeCall);
  Post();
}

// The content type is the same with or without compression, and the trace shows the JSON as it was
// passed in. `CanSend` asks for a form here too, although none of its fields are used.
void XWebRequest::Post(std::string_view jsonStr, bool needCompress) {
  if (CanSend()) {
    SendPost("application/json", needCompress ? Compress(jsonStr) : std::string(jsonStr));
    Trace("post -> {}?{}", mUrl, jsonStr);
  }
}

void XWebRequest::Get() {
  if (CanSend()) {
    const std::string url = mUrl + "?" + mPostForm->Encoded();
    Trace("get -> {}", url);
    Send(std::make_shared<WebRequest>(url));
  }
}

void XWebRequest::Get(WWWCompleteCall completeCall) {
  mCallback = std::move(completeCall);
  Get();
}

// A time of zero or less ends the wait at the next update, unless the request is done by then.
void XWebRequest::SetConnectTimeout(float time) {
  if (!mWwwData) {
    Notice("Set connect timeout fails ! Because You don't create messages, so mWwwData is null !");
    return;
  }
  mTimeout = time;
  mIsSetTimeout = true;
}

void XWebRequest::ClearNetworkData() {
  mTimeout = 0;
  mIsDataSend = false;
  mIsSetTimeout = false;
  mWwwData.reset();
}

// An empty text can mean no request, a failed request or an empty reply; `GetDataAsError` tells a
// failure apart.
std::string XWebRequest::GetDataAsText() const {
  if (!HasResult() || !mWwwData->Error().empty()) {
    return {};
  }
  std::string text = mWwwData->Text();
  Trace("result -> {}", text);
  return text;
}

std::string XWebRequest::GetDataAsError() const {
  return HasResult() ? mWwwData->Error() : "";
}

void XWebRequest::OnUpdate(float, float) {
  if (!mIsDataSend) {
    return;
  }
  if (mWwwData->IsDone() && mCallback) {
    Finish(this);
  } else if (mIsSetTimeout && mTimeout > 0) {
    mTimeout -= Time::DeltaTime();
  } else if (mIsSetTimeout) {
    Finish(nullptr);
  }
}

bool XWebRequest::CanSend() const {
  if (mUrl.empty()) {
    Notice("send message fails ! send url is null !");
  } else if (!mPostForm) {
    Notice("send message fails ! WWWForm is null !");
  }
  return !mUrl.empty() && mPostForm;
}

bool XWebRequest::HasResult() const {
  if (!mWwwData) {
    Notice("Get the message text fails ! Because You don't create messages, so mWwwData is null !");
  }
  return mWwwData != nullptr;
}

void XWebRequest::SendPost(std::string contentType, std::string body) {
  auto request = std::make_shared<WebRequest>(mUrl);
  request->SetPostBody(std::move(contentType), std::move(body));
  Send(std::move(request));
}

void XWebRequest::Send(std::shared_ptr<WebRequest> request) {
  request->Send();
  mWwwData = std::move(request);
  mIsDataSend = true;
}

// The callback may raise, or send again with a callback and a time-out of its own.
void XWebRequest::Finish(XWebRequest* result) {
  // Taken out of the member before the call, so it runs once and a callback set while it runs is
  // not overwritten.
  const WWWCompleteCall callback = std::exchange(mCallback, nullptr);
  mIsSetTimeout = false;
  // Runs even when the callback raises. If the callback has sent again, `mWwwData` no longer
  // equals the finished request, and the new request keeps its state and time-out.
  const ScopeExit release([this, finished = mWwwData] {
    if (mWwwData == finished) {
      ClearNetworkData();
    }
  });
  callback(result);
}

}  // namespace gannet
