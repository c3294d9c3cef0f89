#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace stub_backend {

// One request as the stub reads it. Header names are lower-cased.
struct HttpRequestIn {
  std::string method;
  // The target without its query.
  std::string path;
  std::string query;
  std::map<std::string, std::string> headers;
  std::string body;

  std::string Header(const std::string& lowerName) const;
  // The value of one query parameter, or "" when it is absent.
  std::string QueryValue(const std::string& name) const;
};

struct HttpResponseOut {
  int status = 200;
  std::string body;
  // Close the connection without an answer (a dropped connection).
  bool drop = false;
  std::string contentType = "application/json";
};

// A small HTTP/1.1 server on 127.0.0.1 only: one thread per connection, one
// request per connection (answers close it), bodies by Content-Length up to
// a limit (413 above it, before the body is read). Every status is written
// with its reason phrase, also the backend's own codes. The handler may
// throw: the request then answers 500 and the server goes on.
class HttpServer {
 public:
  using Handler = std::function<HttpResponseOut(const HttpRequestIn&)>;
  using Logger = std::function<void(const HttpRequestIn&, int status, std::chrono::milliseconds took)>;

  static constexpr std::size_t kMaxBody = 1024 * 1024;

  HttpServer(Handler handler, Logger logger);
  ~HttpServer();

  // Binds 127.0.0.1:port (0: a free port) and starts accepting. Throws
  // std::runtime_error naming the port when it cannot.
  void Start(int port);
  int Port() const { return port_; }
  // Stops accepting, wakes and joins every connection.
  void Stop();

  static const char* ReasonPhrase(int status);
  // {"error": text}.
  static HttpResponseOut Error(int status, const std::string& text);

 private:
  void AcceptLoop();
  void Serve(int socket);

  Handler handler_;
  Logger logger_;
  int listenSocket_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptThread_;
  std::mutex mutex_;
  std::condition_variable allClosed_;
  // Connections run on detached threads; Stop waits until none is left.
  std::vector<int> openSockets_;
};

}  // namespace stub_backend
