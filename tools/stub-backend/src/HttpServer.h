#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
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

// A small HTTP/1.1 server on 127.0.0.1 only: a fixed pool of workers serves
// the connections side by side, one request per connection (answers close
// it), bodies by Content-Length up to a limit (413 above it, before the body
// is read). Connections beyond what the pool and its queue hold are answered
// 503 at once, so a flood costs neither threads nor memory. Every status is
// written with its reason phrase, also the backend's own codes. The handler
// may throw: the request then answers 500 and the server goes on.
class HttpServer {
 public:
  using Handler = std::function<HttpResponseOut(const HttpRequestIn&)>;
  using Logger = std::function<void(const HttpRequestIn&, int status, std::chrono::milliseconds took)>;

  static constexpr std::size_t kMaxBody = 1024 * 1024;
  // Requests served at once; a scripted wait holds one worker only.
  static constexpr std::size_t kWorkers = 16;
  // Accepted connections waiting for a worker.
  static constexpr std::size_t kMaxWaiting = 64;

  HttpServer(Handler handler, Logger logger);
  ~HttpServer();

  // Binds 127.0.0.1:port (0: a free port), tells `listening` the port bound
  // and only then starts accepting, so that the first request already meets
  // a handler that knows its port. Throws std::runtime_error naming the port
  // when it cannot bind.
  void Start(int port, const std::function<void(int boundPort)>& listening = {});
  int Port() const { return port_; }
  // Stops accepting, wakes every connection and joins the workers.
  void Stop();

  static const char* ReasonPhrase(int status);
  // {"error": text}.
  static HttpResponseOut Error(int status, const std::string& text);

 private:
  void AcceptLoop();
  void WorkerLoop();
  void Serve(int socket);
  // Answers a connection the pool has no room for, then closes it.
  static void Refuse(int socket);

  Handler handler_;
  Logger logger_;
  int listenSocket_ = -1;
  std::atomic<int> port_{0};
  std::atomic<bool> stopping_{false};
  std::thread acceptThread_;
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable work_;
  // Accepted and not yet taken by a worker.
  std::deque<int> waiting_;
  // Taken by a worker; Stop shuts them down so that reads end.
  std::vector<int> openSockets_;
};

}  // namespace stub_backend
