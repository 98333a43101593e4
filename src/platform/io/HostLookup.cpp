#include "platform/io/HostLookup.h"

#include <asio/io_context.hpp>
#include <asio/ip/host_name.hpp>
#include <asio/ip/tcp.hpp>

#include "platform/io/SocketException.h"

namespace gannet {
namespace {

// The system's functions would stop reading at the zero and answer for another name.
bool HasZeroByte(const std::string& text) {
  return text.find('\0') != std::string::npos;
}

}  // namespace

std::vector<std::string> LookUpHost(const std::string& name) {
  if (name.empty() || HasZeroByte(name)) {
    throw SocketException("invalid host name");
  }
  if (IsNumericAddress(name)) {
    return {name};
  }
  asio::io_context context;
  asio::ip::tcp::resolver resolver(context);
  asio::error_code error;
  // Families that this device has no address in cannot be connected to, so they are left out.
  const auto entries =
      resolver.resolve(name, "", asio::ip::resolver_base::address_configured, error);
  if (error || entries.empty()) {
    throw SocketException("{}", error ? error.message() : "the host has no address");
  }
  std::vector<std::string> addresses;
  for (const auto& entry : entries) {
    addresses.push_back(entry.endpoint().address().to_string());
  }
  return addresses;
}

std::string LocalHostName() {
  return asio::ip::host_name();
}

bool IsNumericAddress(const std::string& text) {
  asio::error_code error;
  asio::ip::make_address(text, error);
  return !error && !HasZeroByte(text);
}

}  // namespace gannet
