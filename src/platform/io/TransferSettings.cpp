#include "platform/io/TransferSettings.h"

#include <algorithm>
#include <atomic>

namespace gannet {
namespace {

constinit std::atomic<int> sConnectionLimit = 20;
constinit std::atomic<std::chrono::milliseconds> sStallTimeout{std::chrono::seconds(30)};

}  // namespace

int TransferSettings::ConnectionLimit() {
  return sConnectionLimit;
}

void TransferSettings::SetConnectionLimit(int limit) {
  sConnectionLimit = std::max(limit, 1);
}

std::chrono::milliseconds TransferSettings::StallTimeout() {
  return sStallTimeout;
}

void TransferSettings::SetStallTimeout(std::chrono::milliseconds timeout) {
  sStallTimeout = timeout;
}

}  // namespace gannet
