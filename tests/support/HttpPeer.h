#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/LoopbackPort.h"
#include "support/Paths.h"

namespace gannet::test {

// A real nginx that serves a folder over HTTP and HTTPS while this object lives. Besides "/NAME":
//
//   /slow/NAME      the file at 64 KiB a second
//   /whole/NAME     the file, ignoring any byte range
//   /moved/NAME     a redirect to the file over plain HTTP
//   /status/CODE    an error page, for 403, 404, 500 and 503
//   /echo           the method, the address, the content type and the body, each on its own line
//   /hang           no answer for a minute
class HttpPeer {
public:
  // `extraLocations` is further nginx configuration for the server block.
  explicit HttpPeer(const std::string& root, const std::string& extraLocations = {});

  // Neither ends in "/".
  std::string Url() const { return "http://" + mPlain.Address(); }
  std::string SecureUrl() const { return "https://" + mSecure.Address(); }

  // Self-signed: a client trusts it only when the environment's SSL_CERT_FILE names this file.
  std::string CertificatePath() const { return mHome / "certificate.pem"; }

  // The requests that have ended, as "GET /a.bin bytes=5-", or "GET /a.bin -" without a range.
  std::vector<std::string> Requests() const;

private:
  TempFolder mHome;
  LoopbackPort mPlain{LoopbackPort::Mode::Reserve};
  LoopbackPort mSecure{LoopbackPort::Mode::Reserve};
  std::optional<ChildProcess> mServer;
};

}  // namespace gannet::test
