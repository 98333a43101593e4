#pragma once

#include <memory>
#include <string>

namespace gannet {

struct WebExchange;

// One request whose response is collected in memory in the background while its owner polls
// `IsDone`. The address is HTTP(S), "file://" or an absolute path. Certificates are always checked.
// Destroying the request abandons the transfer and never waits.
class WebRequest {
public:
  // A GET, unless `SetPostBody` is called.
  explicit WebRequest(std::string url);
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;
  ~WebRequest();

  // Only before `Send`.
  void SetPostBody(std::string contentType, std::string body);
  // Starts the transfer; further calls do nothing. Failures show in `Error`, not as exceptions.
  void Send();

  const std::string& Url() const;
  bool IsDone() const;
  bool Succeeded() const { return IsDone() && Error().empty(); }

  // The results are empty until the request is done.

  // Empty on success. An HTTP status of 400 or more is an error whose text holds the number.
  const std::string& Error() const;
  const std::string& Data() const;
  // The body as UTF-8 without a byte-order mark, converted when the response names another charset.
  std::string Text() const;

private:
  std::shared_ptr<WebExchange> mExchange;
  bool mSent = false;
};

}  // namespace gannet
