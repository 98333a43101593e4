#pragma once

#include <chrono>

namespace gannet {

// Process-wide limits of web requests and downloads. Any thread may read and set them.
class TransferSettings {
public:
  // Simultaneous connections to one server; further transfers wait for their turn.
  static int ConnectionLimit();
  static void SetConnectionLimit(int limit);

  // How long a transfer waits for a silent peer before it fails. Initially 30 seconds.
  static std::chrono::milliseconds StallTimeout();
  static void SetStallTimeout(std::chrono::milliseconds timeout);
};

}  // namespace gannet
