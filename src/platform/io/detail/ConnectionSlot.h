#pragma once

#include <stop_token>
#include <string>

namespace gannet {

// One of the connections that TransferSettings allows to a server, held while the object lives.
class ConnectionSlot {
public:
  // Waits for a free slot. Throws WebException when `stop` is requested first.
  ConnectionSlot(const std::string& url, std::stop_token stop);
  ConnectionSlot(const ConnectionSlot&) = delete;
  ConnectionSlot& operator=(const ConnectionSlot&) = delete;
  ~ConnectionSlot();

private:
  std::string mServer;
};

}  // namespace gannet
