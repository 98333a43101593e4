#include "platform/io/WebRequest.h"

#include <iconv.h>
#include <strings.h>

#include <cstring>
#include <utility>

#include "platform/io/detail/WebPump.h"

namespace gannet {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

const std::string NO_TEXT;

std::string CharsetOf(const std::string& contentType) {
  constexpr std::string_view KEY = "charset=";
  const char* found = strcasestr(contentType.c_str(), KEY.data());
  std::string_view value = found ? found + KEY.size() : "";
  if (value.starts_with('"')) {
    value.remove_prefix(1);
  }
  return std::string(value.substr(0, value.find_first_of("\"; /")));
}

// An unknown charset leaves the bytes as they are.
std::string ConvertToUtf8(std::string bytes, const std::string& charset) {
  const iconv_t converter = iconv_open("UTF-8", charset.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    return bytes;
  }
  std::string text;
  char* input = bytes.data();
  std::size_t inputLeft = bytes.size();
  while (inputLeft > 0) {
    char block[4096];
    char* output = block;
    std::size_t outputLeft = sizeof block;
    const bool undecodable =
        iconv(converter, &input, &inputLeft, &output, &outputLeft) == std::size_t(-1) &&
        errno != E2BIG;
    text.append(block, output);
    if (undecodable && inputLeft > 0) {
      text += REPLACEMENT_CHARACTER;
      ++input;
      --inputLeft;
    }
  }
  iconv_close(converter);
  return text;
}

}  // namespace

WebRequest::WebRequest(std::string url) : mExchange(std::make_shared<WebExchange>()) {
  mExchange->url = std::move(url);
}

WebRequest::~WebRequest() {
  mExchange->abandoned = true;
}

void WebRequest::SetPostBody(std::string contentType, std::string body) {
  if (!mSent) {
    mExchange->postContentType = std::move(contentType);
    mExchange->postBody = std::move(body);
  }
}

void WebRequest::Send() {
  if (!std::exchange(mSent, true)) {
    SubmitWebExchange(mExchange);
  }
}

const std::string& WebRequest::Url() const {
  return mExchange->url;
}

bool WebRequest::IsDone() const {
  return mExchange->done;
}

const std::string& WebRequest::Error() const {
  return IsDone() ? mExchange->error : NO_TEXT;
}

const std::string& WebRequest::Data() const {
  return IsDone() ? mExchange->data : NO_TEXT;
}

std::string WebRequest::Text() const {
  if (!IsDone()) {
    return {};
  }
  std::string text = mExchange->data;
  const std::string charset = CharsetOf(mExchange->contentType);
  if (!charset.empty() && strcasecmp(charset.c_str(), "utf-8") != 0) {
    text = ConvertToUtf8(std::move(text), charset);
  }
  if (text.starts_with(BYTE_ORDER_MARK)) {
    text.erase(0, BYTE_ORDER_MARK.size());
  }
  return text;
}

}  // namespace gannet
