/*
 * Runs HttpClient over CurlHttpTransport against real sockets on the loopback interface and checks
 * the result each callback receives. A test sends through the fixture, whose callback appends to
 * results, and then steps the host until enough results are in. LoopbackServer supplies the
 * answers, while BlackHole and ClosedPort supply connections that hang or are refused; the
 * certificate test brings up a TLS server of its own. Requests that run side by side may finish in
 * any order, so such tests search or count the results instead of relying on positions.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <algorithm>
#include <cstdlib>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/host/HeadlessHost.h"
#include "engine/net/CurlHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "support/TempDir.h"

using engine::HttpClient;
using engine::HttpOutcome;
using engine::HttpRequest;
using engine::HttpResult;

namespace {

// A cpp-httplib server on a free loopback port, with the handlers the tests use.
class LoopbackServer {
 public:
  LoopbackServer() {
    // The digits captured from the path become the status, so /status/418 answers 418.
    server_.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_header("X-Answer", "yes");
      res.set_content("status body", "text/plain");
    });
    server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      // The token comes back under another header name, which proves that it reached the server
      // and was not merely read from the request.
      res.set_header("X-Token-Seen", req.get_header_value("X-Token"));
      res.set_content(req.body, req.get_header_value("Content-Type"));
    });
    server_.Get("/slow", [](const httplib::Request& req, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(req.get_param_value("ms"))));
      res.set_content("late", "text/plain");
    });
    server_.Get("/concurrent", [this](const httplib::Request&, httplib::Response& res) {
      // Raises the running count, then the peak. With now at 2 and seen at 1 the exchange stores
      // 2; if another thread stored 3 first, the failed exchange reloads seen as 3 and the loop
      // ends.
      const int now = ++active_;
      int seen = mostActive_.load();
      while (now > seen && !mostActive_.compare_exchange_weak(seen, now)) {
      }
      // Holding each request for 80 ms makes parallel ones overlap; without it they could finish
      // one after another and the peak would stay at 1.
      std::this_thread::sleep_for(std::chrono::milliseconds(80));
      // Lowered before the handler returns, and so before the answer goes out: a request the
      // client starts after this answer is not counted as overlapping it.
      --active_;
      res.set_content("ok", "text/plain");
    });
    server_.Get("/to-plain-http", [this](const httplib::Request&, httplib::Response& res) {
      // Url reads port_ when a request arrives, so the handler may be registered before the port
      // is known.
      res.set_redirect(Url("/status/200"));
    });
    // Binding comes first so that port_ is set before the server thread starts. Listening blocks,
    // hence the thread, and the constructor returns once the server runs, so a test can send right
    // away.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  ~LoopbackServer() {
    // Stopping makes the blocking listen call return; without it the join would wait forever.
    server_.stop();
    thread_.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int MostActive() const { return mostActive_; }
  // Clears the peak but not active_. Call it after the earlier requests were answered, or handlers
  // still running count towards the next peak.
  void ResetMostActive() { mostActive_ = 0; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  // Both counters change on the server's threads while the test thread reads the peak, so they are
  // atomic.
  std::atomic<int> active_{0};
  std::atomic<int> mostActive_{0};
};

// A loopback port whose accept queue is full, so a new connection never
// completes: the way to a connect time-out without leaving the machine.
class BlackHole {
 public:
  BlackHole() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which lets the system pick a free one; getsockname
    // then writes the chosen port back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 0);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Nothing accepts these connections, so they use up the backlog of 0. The sockets are
    // non-blocking because a connect that finds the queue full would otherwise block here.
    for (int i = 0; i < 4; ++i) {
      const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
      fillers_.push_back(fd);
    }
  }
  ~BlackHole() {
    for (int fd : fillers_) ::close(fd);
    ::close(listener_);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::vector<int> fillers_;
};

// A loopback port nobody listens on.
int ClosedPort() {
  // Binding to port 0 finds a free number, and closing the socket gives it up again. A connect is
  // refused as long as nobody else takes the port in the meantime.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

class CurlHttpTransportTest : public testing::Test {
 protected:
  // Declared first and so destroyed last: the client and the host are gone before the server
  // stops.
  LoopbackServer server;
  engine::HeadlessHost host;
  HttpClient client{std::make_shared<engine::CurlHttpTransport>()};
  std::vector<HttpResult> results;

  engine::HttpRequestId Send(HttpRequest request) {
    // Results are stored in the order of arrival, which may differ from the order of sending.
    return client.Send(std::move(request), [this](const HttpResult& r) { results.push_back(r); });
  }

  // Steps frames until `count` callbacks came or half a minute passed.
  bool WaitFor(std::size_t count) {
    // The deadline turns a missing callback into a failed assertion instead of a test that hangs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (results.size() < count && std::chrono::steady_clock::now() < deadline) {
      host.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One step can deliver several callbacks, so the number may pass the count asked for.
    return results.size() >= count;
  }
};

TEST_F(CurlHttpTransportTest, FinishedAnswersCarryStatusReasonHeadersAndBody) {
  struct Case {
    int status;
    const char* reason;
  };
  const Case cases[] = {{200, "OK"}, {404, "Not Found"}, {418, "I'm a teapot"}, {503, "Service Unavailable"}};
  // All four requests are out before the wait, so each answer is looked up by its status below.
  for (const auto& c : cases) Send(HttpRequest::Get(server.Url("/status/" + std::to_string(c.status))));
  ASSERT_TRUE(WaitFor(std::size(cases)));
  for (const auto& c : cases) {
    const auto it = std::find_if(results.begin(), results.end(), [&](const HttpResult& r) { return r.status == c.status; });
    ASSERT_NE(it, results.end()) << c.status;
    EXPECT_EQ(it->outcome, HttpOutcome::Finished);
    EXPECT_EQ(it->reason, c.reason);
    // The server sent X-Answer; the lower-case lookup shows that the case of a header name does
    // not matter.
    EXPECT_EQ(it->Header("x-answer"), "yes");
    EXPECT_EQ(it->body, "status body");
  }
}

TEST_F(CurlHttpTransportTest, PostSendsBodyAndHeaders) {
  // The explicit length keeps the leading zero byte, at which a plain C string would end and leave
  // an empty body.
  const std::string bytes("\x00\x01{\"data\":\"\xE6\x97\xA5\"}", 14);
  Send(HttpRequest::PostText(server.Url("/echo"), bytes,
                             {{"Content-Type", "application/octet-stream"}, {"X-Token", "t0k"}}));
  ASSERT_TRUE(WaitFor(1));
  EXPECT_TRUE(results[0].Succeeded()) << results[0].error;
  EXPECT_EQ(results[0].body, bytes);
  EXPECT_EQ(results[0].Header("X-Token-Seen"), "t0k");
  EXPECT_EQ(results[0].Header("Content-Type"), "application/octet-stream");
}

TEST_F(CurlHttpTransportTest, ARefusedConnectionIsATransportError) {
  Send(HttpRequest::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"));
  ASSERT_TRUE(WaitFor(1));
  EXPECT_EQ(results[0].outcome, HttpOutcome::TransportError);
  EXPECT_FALSE(results[0].error.empty());
}

TEST_F(CurlHttpTransportTest, ANeverAcceptedConnectionIsAConnectTimeout) {
  BlackHole hole;
  HttpRequest request = HttpRequest::Get(hole.Url());
  request.connectTimeoutSeconds = 0.2;
  Send(request);
  ASSERT_TRUE(WaitFor(1));
  EXPECT_EQ(results[0].outcome, HttpOutcome::ConnectTimeout) << results[0].error;
}

TEST_F(CurlHttpTransportTest, AnAnswerTooSlowIsAProcessingTimeout) {
  HttpRequest request = HttpRequest::Get(server.Url("/slow?ms=400"));
  // The server answers after 400 ms and the limit is 150 ms. The connection itself succeeds, so
  // the time-out must be reported as one of processing, not of connecting.
  request.totalTimeoutSeconds = 0.15;
  Send(request);
  ASSERT_TRUE(WaitFor(1));
  EXPECT_EQ(results[0].outcome, HttpOutcome::ProcessingTimeout) << results[0].error;
}

TEST_F(CurlHttpTransportTest, AnAbortedTransferCallsBackAsAborted) {
  const auto id = Send(HttpRequest::Get(server.Url("/slow?ms=300")));
  // The server holds its answer for 300 ms, so the request is meant to be still open when the
  // abort comes two frames after the send.
  host.Step(2);
  client.Abort(id);
  ASSERT_TRUE(WaitFor(1));
  EXPECT_EQ(results[0].outcome, HttpOutcome::Aborted);
  // The late answer of the server is not delivered a second time.
  std::this_thread::sleep_for(std::chrono::milliseconds(350));
  host.Step(3);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(CurlHttpTransportTest, APoolKeepsToItsConnectionLimit) {
  client.SetPoolLimit("single", 1);
  for (int i = 0; i < 3; ++i) {
    HttpRequest request = HttpRequest::Get(server.Url("/concurrent"));
    request.pool = "single";
    Send(request);
  }
  ASSERT_TRUE(WaitFor(3));
  EXPECT_EQ(server.MostActive(), 1);

  server.ResetMostActive();
  // These requests name no pool, so the limit of "single" does not apply and their handlers may
  // overlap.
  for (int i = 0; i < 3; ++i) Send(HttpRequest::Get(server.Url("/concurrent")));
  // The results of the first half are still in the vector, so three more make six.
  ASSERT_TRUE(WaitFor(6));
  EXPECT_GT(server.MostActive(), 1);
  for (const auto& r : results) EXPECT_TRUE(r.Succeeded()) << r.error;
}

TEST_F(CurlHttpTransportTest, RedirectsAreFollowedOnlyToHttps) {
  // The target, /status/200, exists and would answer, so the failure comes from refusing plain
  // http and not from a missing page.
  Send(HttpRequest::Get(server.Url("/to-plain-http")));
  ASSERT_TRUE(WaitFor(1));
  EXPECT_EQ(results[0].outcome, HttpOutcome::TransportError);
  EXPECT_NE(results[0].error.find("http"), std::string::npos) << results[0].error;
  EXPECT_EQ(results[0].status, 0);
}

TEST_F(CurlHttpTransportTest, AnUntrustedCertificateIsRefused) {
  testing_support::TempDir dir;
  const std::string cert = (dir.Path() / "cert.pem").string();
  const std::string key = (dir.Path() / "key.pem").string();
  // The certificate is self-signed, so no known authority vouches for it. The -nodes option leaves
  // the key without a passphrase, so the server can load it unattended.
  const std::string command =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=127.0.0.1 "
      "-keyout '" + key + "' -out '" + cert + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) GTEST_SKIP() << "no openssl command to make a certificate";

  httplib::SSLServer tls(cert.c_str(), key.c_str());
  tls.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
  const int port = tls.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { tls.listen_after_bind(); });
  while (!tls.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  Send(HttpRequest::Get("https://127.0.0.1:" + std::to_string(port) + "/"));
  // The outcome is kept and asserted after the join: a failing ASSERT returns at once, and
  // destroying a thread that is still joinable would end the whole process.
  const bool answered = WaitFor(1);
  tls.stop();
  thread.join();
  ASSERT_TRUE(answered);
  EXPECT_EQ(results[0].outcome, HttpOutcome::TransportError);
  EXPECT_NE(results[0].error.find("certificate"), std::string::npos) << results[0].error;
  // The server would answer "secret", so an empty body shows that no content came through.
  EXPECT_EQ(results[0].body, "");
}

}  // namespace
