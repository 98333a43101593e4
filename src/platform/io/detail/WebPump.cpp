/*
 * Serves web requests on one background thread that drives a single curl multi handle. A submitted
 * exchange waits in a locked queue until the thread takes it; local files are read on the spot,
 * and other addresses become running transfers that advance together. Curl's callbacks append the
 * body to the exchange and decide when to give up. The outcome is written to the exchange, and
 * setting `done` hands it back to the requester.
 */
#include "platform/io/detail/WebPump.h"

#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/Exception.h"
#include "platform/base/Files.h"
#include "platform/io/TransferSettings.h"
#include "platform/io/detail/Curl.h"

namespace gannet {
namespace {

using Clock = std::chrono::steady_clock;

// 256 << 20 is 268,435,456 bytes, or 256 MiB.
constexpr std::size_t LARGEST_RESPONSE = 256 << 20;
constexpr const char* TOO_LARGE_TEXT = "The response is too large";
constexpr std::string_view FILE_SCHEME = "file://";
// Also how soon an abandoned or stalled transfer is noticed.
constexpr int POLL_MILLISECONDS = 50;

void Conclude(WebExchange& exchange, std::string error) {
  exchange.error = std::move(error);
  // Set last: once the requester sees it, the other fields may be read without a lock, so nothing
  // may be written to them afterwards.
  exchange.done = true;
}

std::string ReadLocalFile(std::string_view url) {
  const std::string_view path = url.substr(url.starts_with('/') ? 0 : FILE_SCHEME.size());
  if (std::cmp_greater(files::Size(path), LARGEST_RESPONSE)) {
    throw IOException("{}", TOO_LARGE_TEXT);
  }
  return files::Read(path);
}

// Ties an exchange to its curl transfer. Curl holds the object's address as the context of both
// callbacks, so it must not move while it exists; the pump keeps these objects in a std::list for
// that.
class RunningExchange {
public:
  RunningExchange(CURLM* multi, std::shared_ptr<WebExchange> exchange)
      : mExchange(std::move(exchange)), mTransfer(multi, mExchange->url, "http,https") {
    mTransfer.Set(CURLOPT_WRITEFUNCTION, &RunningExchange::Receive);
    mTransfer.Set(CURLOPT_WRITEDATA, this);
    mTransfer.Set(CURLOPT_XFERINFOFUNCTION, &RunningExchange::WatchProgress);
    mTransfer.Set(CURLOPT_XFERINFODATA, this);
    mTransfer.Set(CURLOPT_NOPROGRESS, 0L);
    mTransfer.Set(CURLOPT_ACCEPT_ENCODING, "");
    if (const std::optional<std::string>& body = mExchange->postBody) {
      // An explicit size lets the body contain zero bytes. Curl does not copy the body, which
      // stays alive through `mExchange`.
      mTransfer.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
      mTransfer.Set(CURLOPT_POSTFIELDS, body->data());
      mTransfer.AddRequestHeader("Content-Type: " + mExchange->postContentType);
      // A header without a value removes curl's own one. Otherwise curl may hold back a larger
      // body until the server agrees to receive it.
      mTransfer.AddRequestHeader("Expect:");
    }
  }

  bool Is(const CURL* handle) const { return mTransfer.Handle() == handle; }
  bool IsOver() const { return mExchange->done || mExchange->abandoned; }

  void Finish(CURLcode code) {
    // Stored before `Conclude`, after which the exchange belongs to the requester.
    mExchange->contentType = mTransfer.ResponseHeader("Content-Type");
    const int status = mTransfer.HttpStatus();
    // An HTTP error status comes first, then our own reason for giving up. Curl's code comes last,
    // since after a stall it would only say that a callback stopped the transfer.
    if (status >= FIRST_HTTP_ERROR_STATUS) {
      Conclude(*mExchange, HttpErrorText(status));
    } else if (mGivenUpFor) {
      Conclude(*mExchange, mGivenUpFor);
    } else {
      Conclude(*mExchange, code == CURLE_OK ? "" : mTransfer.ErrorText(code));
    }
  }

private:
  static std::size_t Receive(char* data, std::size_t, std::size_t count, void* context) noexcept {
    auto& self = *static_cast<RunningExchange*>(context);
    // Checked before appending, so the data never grows past the limit; a response of exactly that
    // size is accepted.
    if (self.mExchange->data.size() + count > LARGEST_RESPONSE) {
      self.mGivenUpFor = TOO_LARGE_TEXT;
      return CURL_WRITEFUNC_ERROR;
    }
    self.mExchange->data.append(data, count);
    return count;
  }

  // Not called while the request waits for a free connection, which therefore is no stall.
  static int WatchProgress(void* context, curl_off_t, curl_off_t received, curl_off_t,
                           curl_off_t sent) noexcept {
    auto& self = *static_cast<RunningExchange*>(context);
    // `exchange` stores the new total and returns the previous one. The total starts at -1, so the
    // first call counts as movement and starts the stall clock.
    if (std::exchange(self.mBytesMoved, received + sent) != received + sent) {
      self.mLastMovement = Clock::now();
    } else if (Clock::now() - self.mLastMovement > TransferSettings::StallTimeout()) {
      self.mGivenUpFor = STALLED_TEXT;
    }
    // A value other than 0 makes curl abort the transfer.
    return self.mGivenUpFor != nullptr;
  }

  std::shared_ptr<WebExchange> mExchange;
  curl_off_t mBytesMoved = -1;
  Clock::time_point mLastMovement;
  const char* mGivenUpFor = nullptr;
  // Declared last, so it is destroyed first, while the exchange that holds the post body still
  // exists.
  CurlTransfer mTransfer;
};

class WebPump {
public:
  void Submit(std::shared_ptr<WebExchange> exchange) {
    const std::lock_guard lock(mMutex);
    mSubmitted.push_back(std::move(exchange));
    // The thread waits in one of two places: on the condition when it is idle, or in
    // curl_multi_poll while transfers run. Each call ends one of these waits.
    mWorkArrived.notify_one();
    curl_multi_wakeup(mMulti.get());
  }

private:
  void Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      for (const std::shared_ptr<WebExchange>& exchange : TakeSubmitted(stop)) {
        Start(exchange);
      }
      Advance();
    }
  }

  std::vector<std::shared_ptr<WebExchange>> TakeSubmitted(const std::stop_token& stop) {
    std::unique_lock lock(mMutex);
    // With transfers running this returns at once, perhaps with nothing new, so that they keep
    // advancing. The lock is gone before the exchanges are started, so a slow file read does not
    // hold up `Submit`.
    mWorkArrived.wait(lock, stop, [this] { return !mSubmitted.empty() || !mRunning.empty(); });
    return std::exchange(mSubmitted, {});
  }

  void Start(const std::shared_ptr<WebExchange>& exchange) {
    try {
      if (exchange->url.starts_with('/') || exchange->url.starts_with(FILE_SCHEME)) {
        exchange->data = ReadLocalFile(exchange->url);
        Conclude(*exchange, "");
      } else {
        mRunning.emplace_back(mMulti.get(), exchange);
      }
    } catch (const std::exception& error) {
      Conclude(*exchange, error.what());
    }
  }

  void Advance() {
    // Set in each round, so a changed limit applies to transfers already waiting.
    curl_multi_setopt(mMulti.get(), CURLMOPT_MAX_HOST_CONNECTIONS,
                      static_cast<long>(TransferSettings::ConnectionLimit()));
    int count = 0;
    curl_multi_perform(mMulti.get(), &count);
    while (const CURLMsg* done = curl_multi_info_read(mMulti.get(), &count)) {
      for (RunningExchange& running : mRunning) {
        if (running.Is(done->easy_handle)) {
          running.Finish(done->data.result);
        }
      }
    }
    // Removal waits until the messages have been read, because destroying a transfer takes its
    // handle out of the multi handle. An abandoned transfer is cut off here.
    mRunning.remove_if([](const RunningExchange& running) { return running.IsOver(); });
    // With nothing running, the wait happens in `TakeSubmitted` instead.
    if (!mRunning.empty()) {
      curl_multi_poll(mMulti.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
    }
  }

  CurlMulti mMulti = MakeCurlMulti();
  std::list<RunningExchange> mRunning;
  std::mutex mMutex;
  std::condition_variable_any mWorkArrived;
  std::vector<std::shared_ptr<WebExchange>> mSubmitted;
  // Declared last: the thread starts when the other members are ready, and is stopped and joined
  // before they are destroyed.
  std::jthread mThread{[this](const std::stop_token& stop) { Run(stop); }};
};

}  // namespace

void SubmitWebExchange(std::shared_ptr<WebExchange> exchange) {
  static WebPump sPump;
  sPump.Submit(std::move(exchange));
}

}  // namespace gannet
