#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "platform/base/Exception.h"
#include "platform/io/InputStream.h"

namespace gannet {

// A transfer failed. `HttpStatus` is the server's error status, or 0 for any other cause.
class WebException : public Exception {
public:
  explicit WebException(const std::string& text, int httpStatus = 0)
      : Exception("WebException", text, {}), mHttpStatus(httpStatus) {}

  int HttpStatus() const { return mHttpStatus; }

private:
  int mHttpStatus;
};

// The part of a remote file to fetch; without `last`, all the rest.
struct ByteRange {
  std::int64_t first = 0;
  std::optional<std::int64_t> last;
};

// A remote file (HTTP, HTTPS or FTP) read in flat memory by one worker thread. Calls block, and
// throw WebException on a failure or as soon as `stop` is requested. The stall time-out runs only
// inside a call, so the reader may rest for as long as it likes.
class UrlStream final : public InputStream {
public:
  // Returns when the server has begun to answer.
  UrlStream(const std::string& url, ByteRange range, std::stop_token stop);
  ~UrlStream() override;

  // Where in the file the data begins: 0 when the server ignored the range.
  std::int64_t Offset() const;
  // The number of bytes that the server announced, or -1.
  std::int64_t Length() const;

  // A peer that hangs up in good order just ends the stream: compare what came with `Length`.
  std::size_t Read(std::span<char> buffer) override;

private:
  class Connection;
  std::unique_ptr<Connection> mConnection;
};

}  // namespace gannet
