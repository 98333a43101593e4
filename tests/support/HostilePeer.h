#pragma once

#include <string>

#include "support/ChildProcess.h"
#include "support/LoopbackPort.h"
#include "support/Paths.h"

namespace gannet::test {

// Web and FTP servers that misbehave as real peers do, while this object lives. They serve the
// same 10240 bytes as "/file", and over HTTP besides:
//
//   /longer         a Content-Length of 100, 5 bytes, and the end of the connection
//   /shorter        a Content-Length of 2, and more bytes than that
//   /endless        a chunked body that never ends
//   /bomb           a gzip-encoded body of 1 GiB of zeros
//   /loop           a redirect to itself
//   /html           an error page with status 200
//   /range-refused  the file, and a 416 to any request for a byte range
//   /stall          no answer for a minute
//
// The FTP server has "/file" 100 times over, at 64 KiB a second. It says that every file has 5
// bytes, and goes silent when asked for "/stall".
class HostilePeer {
public:
  HostilePeer();

  // Neither ends in "/".
  std::string Url() const { return "http://" + mHttp.Address(); }
  std::string FtpUrl() const { return "ftp://" + mFtp.Address(); }

private:
  TempFolder mFolder;
  LoopbackPort mHttp;
  LoopbackPort mFtp;
  ChildProcess mServer;
};

}  // namespace gannet::test
