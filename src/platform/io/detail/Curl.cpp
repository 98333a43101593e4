/*
 * Sets up libcurl transfers and reads their results. Constructing a transfer applies the common
 * options and adds it to the multi handle at once, so callers set their own options before they
 * next drive that handle. The destructor takes everything apart again in the reverse order.
 */
#include "platform/io/detail/Curl.h"

#include <fmt/format.h>
#include <strings.h>

#include <cstdlib>
#include <new>

#include "platform/io/Url.h"

namespace gannet {
namespace {

constexpr long MOST_REDIRECTS = 32;

// Compares only the length of `scheme`, without regard to case, so "http" also matches "HTTPS".
// Null matches nothing.
bool StartsWithScheme(const char* text, std::string_view scheme) {
  return text && strncasecmp(text, scheme.data(), scheme.size()) == 0;
}

}  // namespace

CurlMulti MakeCurlMulti() {
  // A static, so libcurl is initialised once and a failure is remembered for later calls.
  static const CURLcode sStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
  CurlMulti multi(sStarted == CURLE_OK ? curl_multi_init() : nullptr, curl_multi_cleanup);
  if (!multi) {
    throw std::bad_alloc();
  }
  return multi;
}

CurlTransfer::CurlTransfer(CURLM* multi, const std::string& url, const char* protocols)
    : mMulti(multi), mHandle(curl_easy_init()) {
  if (!mHandle) {
    throw std::bad_alloc();
  }
  // libcurl copies string options, so the temporary may go right after the call.
  Set(CURLOPT_URL, UrlForWire(url).c_str());
  Set(CURLOPT_PROTOCOLS_STR, protocols);
  Set(CURLOPT_FOLLOWLOCATION, 1L);
  Set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
  Set(CURLOPT_REDIR_PROTOCOLS_STR,
      StartsWithScheme(url.c_str(), "https:") ? "https" : "http,https");
  // libcurl keeps this pointer and writes to it later, which ties the handle to this object's
  // address.
  Set(CURLOPT_ERRORBUFFER, mError);
  Set(CURLOPT_NOSIGNAL, 1L);
  // Abandoning a transfer must not wait for a name look-up.
  Set(CURLOPT_QUICK_EXIT, 1L);
  if (const char* roots = std::getenv("SSL_CERT_FILE")) {
    Set(CURLOPT_CAINFO, roots);
  }
  curl_multi_add_handle(mMulti, mHandle);
}

CurlTransfer::~CurlTransfer() {
  // The handle must leave the multi handle before it is cleaned up. The header list goes last,
  // because the handle points to it without a copy.
  curl_multi_remove_handle(mMulti, mHandle);
  curl_easy_cleanup(mHandle);
  curl_slist_free_all(mHeaders);
}

void CurlTransfer::AddRequestHeader(const std::string& line) {
  mHeaders = curl_slist_append(mHeaders, line.c_str());
  Set(CURLOPT_HTTPHEADER, mHeaders);
}

std::string CurlTransfer::ResponseHeader(const char* name) const {
  curl_header* header = nullptr;
  // Index 0 is the first header of that name, and request -1 is the last one in a chain of
  // redirects.
  return curl_easy_header(mHandle, name, 0, CURLH_HEADER, -1, &header) == CURLHE_OK ? header->value
                                                                                    : "";
}

int CurlTransfer::HttpStatus() const {
  return StartsWithScheme(Get<const char*>(CURLINFO_SCHEME), "http")
             ? static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE))
             : 0;
}

std::string CurlTransfer::ErrorText(CURLcode code) const {
  // The buffer stays empty when libcurl has no details, and the general text for the code then
  // serves.
  return mError[0] != '\0' ? mError : curl_easy_strerror(code);
}

std::string HttpErrorText(int status) {
  return fmt::format("The server answered with HTTP status {}", status);
}

}  // namespace gannet
