/*
 * Downloads from small local peers over HTTP, HTTPS and FTP, through both the blocking stream and
 * the polled request, and checks contents, ranges, refusals, timeouts and queueing. The helpers
 * turn an outcome into a string, empty for success, so that one expectation can serve both ways of
 * loading. The fixture writes a file of noise into a temporary folder that its HTTP peer serves.
 * Timeouts, the connection limit and the certificate variable are shared by the whole process, so
 * tests set what they depend on before they start a transfer.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>
#include <list>

#include "platform/io/TransferSettings.h"
#include "platform/io/Url.h"
#include "platform/io/UrlStream.h"
#include "platform/io/WebRequest.h"
#include "support/CannedPeer.h"
#include "support/FtpPeer.h"
#include "support/HttpPeer.h"
#include "support/Noise.h"
#include "support/Waiting.h"

namespace gannet {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// A count of zero marks the end; a failure leaves as an exception from the read.
std::string Drain(UrlStream& stream) {
  std::string bytes;
  char buffer[16384];
  while (const size_t count = stream.Read(buffer)) {
    bytes.append(buffer, count);
  }
  return bytes;
}

// Covers failures on opening as well as on reading. Exceptions other than WebException pass
// through and fail the test.
std::string StreamError(const std::string& url, ByteRange range = {}, std::stop_token stop = {}) {
  try {
    UrlStream stream(url, range, stop);
    Drain(stream);
    return "";
  } catch (const WebException& error) {
    return error.what();
  }
}

// A failed ASSERT returns from this function alone, so the caller carries on with a request that
// is not done.
void Complete(WebRequest& request) {
  request.Send();
  ASSERT_TRUE(test::Eventually([&] { return request.IsDone(); }));
}

std::string RequestError(const std::string& url) {
  WebRequest request(url);
  Complete(request);
  return request.Error();
}

class Transfer : public testing::Test {
protected:
  Transfer() { folder.Write("big 海.bin", content); }

  const std::string content = test::Noise(3000000);
  // Declared before the peer, which takes its path, and so destroyed after it.
  const test::TempFolder folder;
  const test::HttpPeer http{folder.Path()};
};

TEST_F(Transfer, StreamsWholeFilesAndRanges) {
  const test::FtpPeer ftp(folder.Path());
  // Makes the peer's own certificate trusted; without it the https round would fail.
  setenv("SSL_CERT_FILE", http.CertificatePath().c_str(), 1);
  for (const std::string& base : {http.Url(), http.SecureUrl(), ftp.Url(), ftp.UrlWithLogin()}) {
    for (const int64_t first : {0, 1234567}) {
      SCOPED_TRACE(base);
      UrlStream stream(base + "/big 海.bin", {first}, {});
      EXPECT_EQ(stream.Offset(), first);
      EXPECT_EQ(stream.Length(), std::ssize(content) - first);
      // Compared inside EXPECT_TRUE so that a failure does not print megabytes of noise.
      EXPECT_TRUE(Drain(stream) == content.substr(first));
    }
  }
  // An answer may start at 0 although byte 5 was asked for, so callers have to go by the offset
  // the stream reports.
  EXPECT_EQ(UrlStream(http.Url() + "/whole/big 海.bin", {5}, {}).Offset(), 0);
}

TEST_F(Transfer, RefusesUntrustedPeersAndDetours) {
  folder.Write("a", "text");
  // The plus turns the lambda into a plain function pointer, which gives both list elements the
  // same type.
  for (const auto errorOf :
       {+[](const std::string& url) { return StreamError(url); }, RequestError}) {
    // The second round must start without trust again, as the first one leaves the variable set.
    unsetenv("SSL_CERT_FILE");
    EXPECT_THAT(errorOf(http.SecureUrl() + "/a"), HasSubstr("certificate"));
    setenv("SSL_CERT_FILE", http.CertificatePath().c_str(), 1);
    EXPECT_EQ(errorOf(http.SecureUrl() + "/a"), "");
    const std::string port = http.SecureUrl().substr(http.SecureUrl().rfind(':'));
    // The certificate is trusted by now and the port is the same, so what fails here is the host
    // name.
    EXPECT_THAT(errorOf("https://localhost" + port + "/a"), HasSubstr("certificate"));

    EXPECT_EQ(errorOf(http.Url() + "/moved/a"), "");
    EXPECT_NE(errorOf(http.SecureUrl() + "/moved/a"), "");
    // The file exists and can be read, so an error shows that the redirect to it was not followed.
    const test::CannedPeer toFile({"HTTP/1.1 302 Found\r\nLocation: file://" + (folder / "a") +
                                   "\r\nContent-Length: 0\r\n\r\n"});
    EXPECT_NE(errorOf(toFile.Url()), "");
    EXPECT_THAT(errorOf(http.Url() + "/status/503"), HasSubstr("503"));
  }
}

TEST_F(Transfer, RefusesAnotherRangeThanWasAskedFor) {
  // The answer is well formed but starts at byte 50 instead of 5; taking it would put the bytes in
  // the wrong place.
  const test::CannedPeer peer(
      {"HTTP/1.1 206 Partial\r\nContent-Range: bytes 50-51/52\r\nContent-Length: 2\r\n\r\nab"});
  EXPECT_THAT(StreamError(peer.Url(), {5}), HasSubstr("another part"));
}

TEST_F(Transfer, ASilentPeerTimesOutButARestingReaderDoesNot) {
  // Opened first and left unread while two other transfers each wait out the 1 s timeout. That the
  // reader rests must not count as a stall of the peer.
  UrlStream resting(http.Url() + "/big 海.bin", {}, {});
  TransferSettings::SetStallTimeout(1s);
  // Promises eight bytes and sends four, so the transfer cannot end by itself. There is one such
  // answer for the stream and one for the request.
  const std::string half = "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nhalf";
  const test::CannedPeer peer({half, half}, test::CannedPeer::Then::FallSilent);
  EXPECT_THAT(StreamError(peer.Url()), HasSubstr("timed out"));
  EXPECT_THAT(RequestError(peer.Url()), HasSubstr("timed out"));
  EXPECT_TRUE(Drain(resting) == content);
}

TEST_F(Transfer, StreamsQueueAtTheConnectionLimitAndCanBeStopped) {
  TransferSettings::SetConnectionLimit(1);
  const std::string url = http.Url() + "/big 海.bin";
  // Takes the one connection there is, so the streams opened below have to queue until it is
  // reset.
  std::optional<UrlStream> holder(std::in_place, url, ByteRange{}, std::stop_token{});
  std::atomic<bool> served = false;
  const std::jthread patient([&] { served = StreamError(url).empty(); });
  const auto expectAbort = [](const std::string& address) {
    // The thread's destructor asks for a stop and then joins. The sleep after it gives the reader
    // time to be waiting by then.
    const std::jthread reader([&](std::stop_token stop) {
      EXPECT_THAT(StreamError(address, {}, stop), HasSubstr("aborted"));
    });
    std::this_thread::sleep_for(200ms);
  };
  expectAbort(url);
  // Stopping one queued stream must not let the other one in while the connection is still held.
  EXPECT_FALSE(served);
  holder.reset();
  EXPECT_TRUE(test::Eventually([&] { return served.load(); }));
  // The connection is free now, so this stop meets a stream that waits for its peer and not for
  // its turn.
  expectAbort(http.Url() + "/hang");
}

TEST_F(Transfer, RequestsPostAndReadLocalFiles) {
  WebForm form;
  // A space becomes a plus and the ampersand in the value %26, so that it does not split the
  // field; an empty value keeps its equals sign.
  form.AddField("a b", "1&2");
  form.AddField("c", "");
  WebRequest post(http.Url() + "/echo?x");
  post.SetPostBody("text/x-form", form.Encoded());
  Complete(post);
  EXPECT_EQ(post.Text(), "POST\n/echo?x\ntext/x-form\na+b=1%262&c=");

  // The three bytes in front are a UTF-8 byte order mark, which the text must not contain.
  const std::string path = folder.Write("main.txt", "\xEF\xBB\xBFprint()");
  for (const std::string& url : {path, "file://" + path}) {
    WebRequest local(url);
    Complete(local);
    EXPECT_EQ(local.Text(), "print()");
  }
  for (const char* url : {"/no/such/file", "/dev/zero", "", "gopher://127.0.0.1/"}) {
    EXPECT_NE(RequestError(url), "") << url;
  }
}

TEST_F(Transfer, ResponseTextFollowsItsCharset) {
  // The charset is quoted and its parameter name capitalised. BA A3 is one GBK character; the last
  // BA lacks its second byte and becomes the replacement character.
  const test::CannedPeer peer(
      {"HTTP/1.1 200 OK\r\nContent-Type: text/plain; Charset=\"GBK\"\r\n"
       "Content-Length: 3\r\n\r\n\xBA\xA3\xBA"});
  WebRequest request(peer.Url());
  Complete(request);
  EXPECT_EQ(request.Text(), "海\uFFFD");
}

TEST_F(Transfer, WaitingRequestsDoNotStallAndAbandonedOnesFreeTheirConnection) {
  TransferSettings::SetConnectionLimit(1);
  TransferSettings::SetStallTimeout(2s);
  std::optional<WebRequest> holder(std::in_place, http.Url() + "/slow/big 海.bin");
  holder->Send();
  // A list builds each request in place and does not move it when more are added.
  std::list<WebRequest> waiting;
  for (int i = 0; i < 20; ++i) {
    waiting.emplace_back(http.Url() + "/echo").Send();
  }
  // Longer than the stall timeout of 2 s, so a request whose time ran while it queued would have
  // failed by now.
  std::this_thread::sleep_for(3500ms);
  EXPECT_FALSE(waiting.front().IsDone());
  // Destroying an unfinished request has to give its connection back, or those in the queue would
  // never start.
  holder.reset();
  for (WebRequest& request : waiting) {
    // This calls Send a second time on a request that was already sent, which must not cause an
    // error.
    Complete(request);
    EXPECT_EQ(request.Error(), "");
  }
}

}  // namespace
}  // namespace gannet
