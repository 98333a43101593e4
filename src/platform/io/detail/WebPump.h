#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace gannet {

// What a WebRequest shares with the thread that serves it. The request's side is fixed before it
// is submitted; the response's side belongs to the thread until `done` is set.
struct WebExchange {
  std::string url;
  std::optional<std::string> postBody;
  std::string postContentType;

  std::string data;
  std::string contentType;
  std::string error;

  std::atomic<bool> done = false;
  std::atomic<bool> abandoned = false;
};

// Hands the exchange to the one thread that serves all web requests and keeps their connections
// for reuse. It starts with the first request and ends with the process.
void SubmitWebExchange(std::shared_ptr<WebExchange> exchange);

}  // namespace gannet
