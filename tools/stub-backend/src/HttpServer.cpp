/*
 * Listens on the loopback address and passes each request it can read to the handler. Start binds
 * the port and launches the threads: AcceptLoop puts accepted sockets into waiting_ or gives them
 * to Refuse, and WorkerLoop moves a socket from waiting_ to openSockets_ while Serve reads and
 * answers it. Both lists change only under mutex_, which lets Stop tell queued sockets from those
 * in use. stopping_ ends both loops and is never reset, so a start after a stop needs a new
 * instance.
 */
#include "HttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>

#include "engine/json/JsonText.h"

namespace stub_backend {
namespace {

// Compared before each read of the head, so the received bytes can pass 65536 by up to one
// 8192-byte read before the 431 goes out.
constexpr std::size_t kMaxHeaderBytes = 64 * 1024;
// Applies to each single recv: it bounds the silence between two reads, not the time a whole
// request takes.
constexpr int kReadTimeoutSeconds = 15;

std::string Lower(std::string text) {
  // tolower is undefined for negative values, which a plain char may hold for bytes above 127,
  // hence the unsigned parameter.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  // For "  a b " first is 2 and the last kept index is 4, so 3 characters remain. Text of a lone
  // "\r" has first 0 and no last, and npos - 0 + 1 wraps to 0, giving an empty string.
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool SendAll(int socket, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // send may take only part of the bytes, so the loop goes on from what was sent. MSG_NOSIGNAL
    // turns a closed peer into an error return; otherwise SIGPIPE would end the process by
    // default.
    const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

std::string Percent(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Decodes only a '%' followed by two hex digits: "%41" becomes "A", while "%4" at the end or
    // "%zz" stays as written. The digit checks also keep stoi from throwing. A '+' is not turned
    // into a space.
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::string HttpRequestIn::Header(const std::string& lowerName) const {
  // The lookup is exact and Serve stores lower-cased names, so the caller must pass lower case. An
  // absent header and an empty one both give "".
  const auto it = headers.find(lowerName);
  return it == headers.end() ? "" : it->second;
}

std::string HttpRequestIn::QueryValue(const std::string& name) const {
  std::size_t start = 0;
  while (start <= query.size()) {
    // Without a further '&' find gives npos, and min turns that into the end of the query. For
    // "a=1&b=2" the pairs are 0 to 3 and 4 to 7; start then becomes 8 and the loop ends.
    const std::size_t end = std::min(query.find('&', start), query.size());
    const std::string pair = query.substr(start, end - start);
    const std::size_t equals = pair.find('=');
    // Decoding follows the split, so an encoded '&' or '=' stays part of its value. The first
    // matching name wins, and a name without '=' gives "".
    if (Percent(pair.substr(0, equals)) == name) return equals == std::string::npos ? "" : Percent(pair.substr(equals + 1));
    start = end + 1;
  }
  return "";
}

const char* HttpServer::ReasonPhrase(int status) {
  switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    case 609: return "Social Token Invalid";
    case 611: return "Social Account Bound Elsewhere";
    // Codes without their own line fall back by range: 302 gives "OK", 418 "Client Error" and 620
    // "Server Error".
    default: return status < 400 ? "OK" : status < 500 ? "Client Error" : "Server Error";
  }
}

HttpResponseOut HttpServer::Error(int status, const std::string& text) {
  return {status, engine::JsonText::Write(engine::Json{{"error", text}}), false};
}

HttpServer::HttpServer(Handler handler, Logger logger) : handler_(std::move(handler)), logger_(std::move(logger)) {}

HttpServer::~HttpServer() { Stop(); }

void HttpServer::Start(int port, const std::function<void(int boundPort)>& listening) {
  listenSocket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listenSocket_ < 0) throw std::runtime_error("cannot open a socket: " + std::string(std::strerror(errno)));
  const int yes = 1;
  ::setsockopt(listenSocket_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  // Binding to loopback keeps the server unreachable from other machines.
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(listenSocket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listenSocket_, 64) != 0) {
    // errno is turned into text before close, which may overwrite it.
    const std::string why = std::strerror(errno);
    ::close(listenSocket_);
    // Stop closes any descriptor that is not negative, so the closed one must be forgotten here.
    listenSocket_ = -1;
    throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + why);
  }
  socklen_t length = sizeof address;
  ::getsockname(listenSocket_, reinterpret_cast<sockaddr*>(&address), &length);
  // With port 0 the system picks the port at bind time, so the real number has to be read back
  // from the socket.
  port_ = ntohs(address.sin_port);
  // Connections that arrive before this point wait in the listen backlog.
  if (listening) listening(port_);
  for (std::size_t i = 0; i < kWorkers; ++i) workers_.emplace_back([this] { WorkerLoop(); });
  acceptThread_ = std::thread([this] { AcceptLoop(); });
}

void HttpServer::Stop() {
  // Only the first call does the work; the destructor's call after an explicit Stop returns here.
  if (stopping_.exchange(true)) return;
  // Joined before the listening socket is closed, because AcceptLoop polls that descriptor, and
  // before the lists are emptied, so that no new socket is queued afterwards.
  if (acceptThread_.joinable()) acceptThread_.join();
  if (listenSocket_ >= 0) ::close(listenSocket_);
  {
    std::lock_guard lock(mutex_);
    // Sockets in use are shut down but not closed: that ends a worker's blocked recv, and the
    // worker closes the descriptor itself. Queued sockets have no worker and are closed here.
    for (const int socket : openSockets_) ::shutdown(socket, SHUT_RDWR);
    for (const int socket : waiting_) ::close(socket);
    waiting_.clear();
  }
  // stopping_ was set before mutex_ was taken above, so a worker either sees it in its wait
  // condition or is already waiting and gets this wake-up.
  work_.notify_all();
  for (std::thread& worker : workers_) {
    if (worker.joinable()) worker.join();
  }
  workers_.clear();
}

void HttpServer::AcceptLoop() {
  while (!stopping_) {
    pollfd waiting{listenSocket_, POLLIN, 0};
    // The 100 ms limit lets the loop notice stopping_ even when nobody connects.
    if (::poll(&waiting, 1, 100) <= 0) continue;
    const int socket = ::accept4(listenSocket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (socket < 0) continue;
    timeval timeout{kReadTimeoutSeconds, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    {
      std::lock_guard lock(mutex_);
      if (stopping_) {
        ::close(socket);
        break;
      }
      if (waiting_.size() < kMaxWaiting) {
        waiting_.push_back(socket);
        work_.notify_one();
        continue;
      }
    }
    // Reached only when the queue is full, and outside the lock, so that sending the 503 does not
    // hold up the workers.
    Refuse(socket);
  }
}

void HttpServer::WorkerLoop() {
  while (true) {
    int socket = -1;
    {
      std::unique_lock lock(mutex_);
      work_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
      if (stopping_) return;
      socket = waiting_.front();
      waiting_.pop_front();
      // Moved between the lists under one lock, so Stop finds the socket in one of them at any
      // moment.
      openSockets_.push_back(socket);
    }
    Serve(socket);
    std::lock_guard lock(mutex_);
    // Erased and closed under the same lock: once closed, the number may be given to a new
    // connection, which Stop must not shut down by mistake.
    openSockets_.erase(std::remove(openSockets_.begin(), openSockets_.end(), socket), openSockets_.end());
    ::close(socket);
  }
}

void HttpServer::Refuse(int socket) {
  const std::string body = engine::JsonText::Write(engine::Json{{"error", "the stub is busy; try again"}});
  SendAll(socket,
          "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nContent-Length: " +
              std::to_string(body.size()) + "\r\nConnection: close\r\nRetry-After: 1\r\n\r\n" + body);
  ::close(socket);
}

// Reads the head, checks the body's length, reads the body, calls the handler and answers. A peer
// that closes or falls silent before the head is complete gets no answer and no log line.
void HttpServer::Serve(int socket) {
  const auto started = std::chrono::steady_clock::now();
  HttpRequestIn request;
  auto finish = [&](const HttpResponseOut& response) {
    if (!response.drop) {
      const std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + ReasonPhrase(response.status) +
                               "\r\nContent-Type: " + response.contentType + "\r\nContent-Length: " +
                               std::to_string(response.body.size()) + "\r\nConnection: close\r\n\r\n";
      SendAll(socket, head + response.body);
    }
    if (logger_) {
      // Status 0 tells the logger that the connection was dropped on purpose.
      logger_(request, response.drop ? 0 : response.status,
              std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started));
    }
  };

  std::string received;
  std::size_t headerEnd = std::string::npos;
  char buffer[8192];
  // Searches everything received so far, so a blank line split between two reads is still found.
  while ((headerEnd = received.find("\r\n\r\n")) == std::string::npos) {
    if (received.size() > kMaxHeaderBytes) {
      finish(Error(431, "the request head is too large"));
      // headerEnd is still npos here, so the block below is skipped and no second answer is sent.
      break;
    }
    const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    received.append(buffer, static_cast<std::size_t>(n));
  }
  if (headerEnd != std::string::npos) {
    HttpResponseOut response;
    const std::string head = received.substr(0, headerEnd);
    std::string rest = received.substr(headerEnd + 4);
    std::size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const std::size_t firstSpace = requestLine.find(' ');
    const std::size_t secondSpace = requestLine.find(' ', firstSpace + 1);
    bool readable = firstSpace != std::string::npos && secondSpace != std::string::npos;
    if (readable) {
      request.method = requestLine.substr(0, firstSpace);
      // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters
      // "/a?b=1", split into path "/a" and query "b=1".
      const std::string target = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
      const std::size_t question = target.find('?');
      request.path = target.substr(0, question);
      if (question != std::string::npos) request.query = target.substr(question + 1);
      while (lineEnd != std::string::npos && lineEnd < head.size()) {
        const std::size_t next = head.find("\r\n", lineEnd + 2);
        // lineEnd points at the "\r\n" before the line, hence the + 2. The last header has no
        // "\r\n" after it, because head stops before the blank line, and takes the rest.
        const std::string line = head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
        const std::size_t colon = line.find(':');
        // A repeated header replaces the earlier value; a line without a colon is skipped.
        if (colon != std::string::npos) request.headers[Lower(Trim(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
        lineEnd = next;
      }
    }
    std::size_t length = 0;
    const std::string lengthText = request.Header("content-length");
    if (!readable) {
      response = Error(400, "the request line does not read");
    } else if (!request.Header("transfer-encoding").empty()) {
      // Chunked bodies are not decoded, so such a request is refused before its length is looked
      // at.
      response = Error(411, "bodies go with a Content-Length");
    } else if (!lengthText.empty() && (lengthText.find_first_not_of("0123456789") != std::string::npos ||
                                       lengthText.size() > 12)) {
      // Digits only and at most 12 of them, so stoull below can neither fail nor overflow.
      response = Error(400, "the Content-Length does not read");
    } else if (!lengthText.empty() && (length = std::stoull(lengthText)) > kMaxBody) {
      response = Error(413, "a body may hold at most 1 MiB");
    } else {
      // Sent only after the length has passed the checks, so a client that waits for it does not
      // send a body that is refused. rest may already hold body bytes that arrived with the head.
      if (Lower(request.Header("expect")) == "100-continue" && rest.size() < length) {
        SendAll(socket, "HTTP/1.1 100 Continue\r\n\r\n");
      }
      while (rest.size() < length) {
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        rest.append(buffer, static_cast<std::size_t>(n));
      }
      if (rest.size() < length) {
        response = Error(400, "the body ended before its Content-Length");
      } else {
        // Bytes beyond the stated length are dropped, since a connection carries one request.
        request.body = rest.substr(0, length);
        try {
          response = handler_(request);
        } catch (const std::exception& e) {
          response = Error(500, std::string("the handler failed: ") + e.what());
        } catch (...) {
          response = Error(500, "the handler failed");
        }
      }
    }
    finish(response);
    if (response.status == 413) {
      // The client may still be sending the body: read it away before the
      // close, so that it gets the answer rather than a reset connection.
      ::shutdown(socket, SHUT_WR);
      // Replaces the 15 seconds, so a silent client holds the worker for about 2 seconds.
      timeval drainTimeout{2, 0};
      ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &drainTimeout, sizeof drainTimeout);
      std::size_t drained = 0;
      ssize_t n = 0;
      // Stops after about 16 MiB, so an endless sender cannot keep the worker.
      while (drained < 16 * kMaxBody && (n = ::recv(socket, buffer, sizeof buffer, 0)) > 0) {
        drained += static_cast<std::size_t>(n);
      }
    }
  }
}

}  // namespace stub_backend
