#include "platform/io/UrlStream.h"

#include <fmt/format.h>

#include <chrono>
#include <utility>

#include "platform/io/TransferSettings.h"
#include "platform/io/detail/ConnectionSlot.h"
#include "platform/io/detail/Curl.h"

namespace gannet {
namespace {

constexpr int PARTIAL_CONTENT = 206;
constexpr int FIRST_UNUSABLE_STATUS = 300;
constexpr int POLL_MILLISECONDS = 100;
// The library reads for as long as data keeps coming; this is where it is told to hold off.
constexpr std::size_t MOST_BYTES_AHEAD = 256 * 1024;

}  // namespace

// Turns the library's pushing into pulling: the transfer only advances while somebody reads.
class UrlStream::Connection {
public:
  Connection(const std::string& url, ByteRange range, std::stop_token stop)
      : mStop(stop),
        mSlot(url, stop),
        mMulti(MakeCurlMulti()),
        mTransfer(mMulti.get(), url, "http,https,ftp"),
        mWakeOnStop(stop, WakeUp{mMulti.get()}) {
    mTransfer.Set(CURLOPT_WRITEFUNCTION, &Connection::Receive);
    mTransfer.Set(CURLOPT_WRITEDATA, this);
    if (range.first > 0) {
      const std::string last = range.last ? std::to_string(*range.last) : "";
      mTransfer.Set(CURLOPT_RANGE, fmt::format("{}-{}", range.first, last).c_str());
    }
    WaitForData();
    CheckAnswer(range.first);
  }

  std::size_t Read(std::span<char> buffer) {
    if (Pending() < buffer.size()) {
      Advance();
    }
    WaitForData();
    if (Pending() == 0) {
      ThrowIfFailed();
    }
    const std::size_t count = mReceived.copy(buffer.data(), buffer.size(), mTaken);
    mTaken += count;
    return count;
  }

  std::int64_t offset = 0;
  std::int64_t length = -1;

private:
  struct WakeUp {
    CURLM* multi;
    void operator()() const { curl_multi_wakeup(multi); }
  };

  static std::size_t Receive(char* data, std::size_t, std::size_t count, void* context) noexcept {
    auto& self = *static_cast<Connection*>(context);
    if (self.Pending() >= MOST_BYTES_AHEAD) {
      self.mHeldOff = true;
      return CURL_WRITEFUNC_PAUSE;
    }
    self.mReceived.append(data, count);
    self.mArrived += static_cast<std::int64_t>(count);
    return count;
  }

  std::size_t Pending() const { return mReceived.size() - mTaken; }

  void Advance() {
    if (mResult) {
      return;
    }
    mReceived.erase(0, std::exchange(mTaken, 0));
    if (std::exchange(mHeldOff, false)) {
      curl_easy_pause(mTransfer.Handle(), CURLPAUSE_CONT);
    }
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(mMulti.get(), &count); code != CURLM_OK) {
      throw WebException(curl_multi_strerror(code));
    }
    if (const CURLMsg* done = curl_multi_info_read(mMulti.get(), &count)) {
      mResult = done->data.result;
    }
  }

  void WaitForData() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + TransferSettings::StallTimeout();
    while (Pending() == 0 && !mResult && !mStop.stop_requested()) {
      if (Clock::now() > deadline) {
        throw WebException(STALLED_TEXT);
      }
      curl_multi_poll(mMulti.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
      Advance();
    }
    if (mStop.stop_requested()) {
      throw WebException(ABORTED_TEXT);
    }
  }

  void CheckAnswer(std::int64_t first) {
    const int status = mTransfer.HttpStatus();
    length = mTransfer.Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    if (status >= FIRST_HTTP_ERROR_STATUS) {
      throw WebException(HttpErrorText(status), status);
    }
    if (Pending() == 0) {
      ThrowIfFailed();
    }
    if (status >= FIRST_UNUSABLE_STATUS) {
      throw WebException(HttpErrorText(status), status);
    }
    if (status == PARTIAL_CONTENT &&
        !mTransfer.ResponseHeader("Content-Range").starts_with(fmt::format("bytes {}-", first))) {
      throw WebException("The server sent another part of the file than was asked for");
    }
    offset = status == 0 || status == PARTIAL_CONTENT ? first : 0;
  }

  // A body cut short is left for the reader to find out. One that is whole by the announced length
  // but still ends in this error was disowned by the server: an FTP server that sends more than
  // its SIZE said is cut off at that size, and then reports the transfer as aborted.
  void ThrowIfFailed() const {
    const bool endedShort = mResult == CURLE_PARTIAL_FILE && length >= 0 && mArrived < length;
    if (mResult != CURLE_OK && !endedShort) {
      throw WebException(mTransfer.ErrorText(*mResult));
    }
  }

  std::stop_token mStop;
  std::string mReceived;
  std::size_t mTaken = 0;
  std::int64_t mArrived = 0;
  bool mHeldOff = false;
  std::optional<CURLcode> mResult;
  ConnectionSlot mSlot;
  CurlMulti mMulti;
  CurlTransfer mTransfer;
  std::stop_callback<WakeUp> mWakeOnStop;
};

UrlStream::UrlStream(const std::string& url, ByteRange range, std::stop_token stop)
    : mConnection(std::make_unique<Connection>(url, range, std::move(stop))) {}

UrlStream::~UrlStream() = default;

std::int64_t UrlStream::Offset() const {
  return mConnection->offset;
}

std::int64_t UrlStream::Length() const {
  return mConnection->length;
}

std::size_t UrlStream::Read(std::span<char> buffer) {
  return buffer.empty() ? 0 : mConnection->Read(buffer);
}

}  // namespace gannet
