#pragma once

#include "core/objects/XModule.h"
#include "platform/io/Url.h"
#include "platform/io/WebRequest.h"

namespace gannet {

// One HTTP request at a time, polled while it is in the registry. The callback reads the result,
// which is gone afterwards; a time-out calls it with null.
class XWebRequest : public XModule {
public:
  using WWWCompleteCall = Callback<void(XWebRequest* www)>;

  // Without an address and a form it can send nothing.
  XWebRequest() = default;
  XWebRequest(std::string_view url, WWWCompleteCall completeCall);
  static std::shared_ptr<XWebRequest> CreateRequest(std::string_view url,
                                                    WWWCompleteCall completeCall);

  void AddField(std::string_view fieldName, std::string_view value);
  void AddField(std::string_view fieldName, int64_t value);

  void Post();
  void PostWithCall(WWWCompleteCall completeCall);
  // Compressed, the body is the Base64 text of a gzip stream. The form's fields are not sent.
  void Post(std::string_view jsonStr, bool needCompress);
  void Get();
  void Get(WWWCompleteCall completeCall);

  // In seconds of scaled time. Only after sending.
  void SetConnectTimeout(float time);
  // Abandons the request without a call.
  void ClearNetworkData();

  bool HasError() const { return !GetDataAsError().empty(); }
  std::string GetDataAsText() const;
  std::string GetDataAsError() const;

  void OnUpdate(float dtTime, float unscaleDtTime) override;

private:
  bool CanSend() const;
  bool HasResult() const;
  void SendPost(std::string contentType, std::string body);
  void Send(std::shared_ptr<WebRequest> request);
  void Finish(XWebRequest* result);

  std::shared_ptr<WebRequest> mWwwData;
  std::optional<WebForm> mPostForm;
  std::string mUrl;
  WWWCompleteCall mCallback;
  bool mIsDataSend = false;
  bool mIsSetTimeout = false;
  float mTimeout = 0;
};

}  // namespace gannet
