#pragma once

#include <string>

#include "support/ChildProcess.h"
#include "support/LoopbackPort.h"

namespace gannet::test {

// A real FTP server (pyftpdlib) that serves a folder while this object lives, to anonymous users
// and to "sailor" with the password "hunter2".
class FtpPeer {
public:
  explicit FtpPeer(const std::string& root);

  // Neither ends in "/".
  std::string Url() const { return "ftp://" + mPort.Address(); }
  std::string UrlWithLogin() const { return "ftp://sailor:hunter2@" + mPort.Address(); }

private:
  LoopbackPort mPort;
  ChildProcess mServer;
};

}  // namespace gannet::test
