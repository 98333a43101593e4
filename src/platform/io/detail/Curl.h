#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

// What web requests and streamed transfers share of libcurl. Private to this folder.
namespace gannet {

inline constexpr long FIRST_HTTP_ERROR_STATUS = 400;
inline constexpr const char* STALLED_TEXT = "The operation has timed out";
inline constexpr const char* ABORTED_TEXT = "The request was aborted";

using CurlMulti = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;
CurlMulti MakeCurlMulti();

// One transfer, set up with the rules that all of them follow: certificates are checked, and a
// redirect can lead neither to another kind of address nor from HTTPS to plain HTTP. It is part of
// `multi`, which must outlive it, for as long as it exists.
class CurlTransfer {
public:
  // `protocols` lists the schemes that `url` may have, as in "http,https".
  CurlTransfer(CURLM* multi, const std::string& url, const char* protocols);
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;
  ~CurlTransfer();

  template <typename T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(mHandle, option, value);
  }

  template <typename T>
  T Get(CURLINFO info) const {
    T value{};
    curl_easy_getinfo(mHandle, info, &value);
    return value;
  }

  void AddRequestHeader(const std::string& line);
  // Of the last response; empty when it has none of this name.
  std::string ResponseHeader(const char* name) const;
  // 0 before a response, and for FTP.
  int HttpStatus() const;
  std::string ErrorText(CURLcode code) const;
  CURL* Handle() const { return mHandle; }

private:
  CURLM* mMulti;
  CURL* mHandle;
  curl_slist* mHeaders = nullptr;
  char mError[CURL_ERROR_SIZE] = {};
};

std::string HttpErrorText(int status);

}  // namespace gannet
