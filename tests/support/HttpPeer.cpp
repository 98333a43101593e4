/*
 * Sets up a private nginx in a temporary folder and reads its access log back as the list of
 * requests. The constructor's order matters: the key comes before the certificate made from it,
 * and both come before the server that loads them. The two ports are held by reserved sockets,
 * which do not listen, so that nginx can bind the same addresses itself.
 */
#include "support/HttpPeer.h"

#include <fmt/format.h>

#include "platform/base/Exception.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "support/Waiting.h"

namespace gannet::test {
namespace {

// A format string, so braces meant for nginx are doubled and single ones are filled in by the
// constructor. The raw literal leaves "\n" for nginx to interpret. Without a daemon or a master
// process, the child that gets started is the server itself, and killing it leaves no workers
// behind.
constexpr std::string_view CONFIGURATION = R"(
load_module /usr/lib/nginx/modules/ngx_http_echo_module.so;
daemon off;
master_process off;
pid nginx.pid;
events {{ worker_connections 1024; }}
http {{
  log_format brief '$request_method $request_uri $http_range';
  access_log access.log brief;
  client_body_temp_path temp;
  fastcgi_temp_path temp;
  proxy_temp_path temp;
  scgi_temp_path temp;
  uwsgi_temp_path temp;
  client_body_buffer_size 1m;
  server {{
    listen {plain};
    listen {secure} ssl;
    ssl_certificate certificate.pem;
    ssl_certificate_key key.pem;
    root "{root}";
    location /slow/ {{ alias "{root}/"; limit_rate 64k; }}
    location /whole/ {{ alias "{root}/"; max_ranges 0; }}
    location ~ ^/moved(/.*)$ {{ return 302 http://{plain}$1; }}
    location = /status/403 {{ return 403; }}
    location = /status/404 {{ return 404; }}
    location = /status/500 {{ return 500; }}
    location = /status/503 {{ return 503; }}
    location = /echo {{
      echo_read_request_body;
      echo -n "$request_method\n$request_uri\n$content_type\n$request_body";
    }}
    location = /hang {{ echo_sleep 60; }}
    {extra}
  }}
}}
)";

}  // namespace

HttpPeer::HttpPeer(const std::string& root, const std::string& extraLocations) {
  RunCommand({"openssl", "genpkey", "-quiet", "-algorithm", "EC", "-pkeyopt",
              "ec_paramgen_curve:P-256", "-out", mHome / "key.pem"});
  RunCommand({"openssl", "req", "-x509", "-key", mHome / "key.pem", "-subj", "/CN=Gannet test peer",
              "-addext", "subjectAltName=IP:127.0.0.1", "-out", CertificatePath()});
  mHome.Write("access.log", "");
  // The plain address is used twice: to listen on, and as the target of the "/moved/" redirects,
  // which therefore leave HTTPS.
  mHome.Write("nginx.conf", fmt::format(CONFIGURATION, fmt::arg("plain", mPlain.Address()),
                                        fmt::arg("secure", mSecure.Address()),
                                        fmt::arg("root", root), fmt::arg("extra", extraLocations)));
  // The relative paths in the configuration are resolved against the "-p" folder.
  mServer.emplace(std::vector<std::string>{"/usr/sbin/nginx", "-p", mHome.Path(), "-c",
                                           "nginx.conf", "-e", "error.log"});
  // It writes this file once it listens.
  if (!Eventually([this] { return files::IsFile(mHome / "nginx.pid"); })) {
    throw IOException("nginx did not start");
  }
}

std::vector<std::string> HttpPeer::Requests() const {
  const std::string log = files::Read(mHome / "access.log");
  // The lines are views into `log`, so they are copied into strings before it goes.
  const std::vector<std::string_view> lines = SplitLines(log);
  return {lines.begin(), lines.end()};
}

}  // namespace gannet::test
