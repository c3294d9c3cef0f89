/*
 * Runs HTTP transfers on libcurl, with one worker thread and one multi handle for each named pool.
 * Start prepares a transfer on the caller's thread and queues it; the worker adds it to the multi
 * handle, drives it, and collects headers and body through the two callbacks. When curl reports
 * the end, the result is classified and the completion is called on the worker thread, so whoever
 * passes one must bring the answer back to its own thread. Cancels and limits travel through the
 * same queue, which keeps them in order with the starts.
 */
#include "engine/net/CurlHttpTransport.h"

#include <curl/curl.h>

#include <atomic>
#include <deque>
#include <thread>
#include <unordered_map>
#include <variant>

#include "engine/net/HttpStatusLine.h"

namespace engine {
namespace {

// The transport's constructor calls this before a pool can exist, so the global set-up is done
// before the first multi or easy handle is made. Further transports find it done.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Rounds to the nearest millisecond, so 0.25 gives 250. Zero and negative times give 0, which curl
// takes as its default for the connect time and as no limit for the total time.
long Milliseconds(double seconds) { return seconds > 0 ? static_cast<long>(seconds * 1000.0 + 0.5) : 0; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
    text.remove_suffix(1);
  }
  return text;
}

// One transfer and what has arrived of its answer so far.
struct Transfer {
  HttpRequestId id = 0;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  std::string requestBody;
  bool https = false;
  HttpTransport::Completion done;
  HttpResult result;
  std::size_t maxBodyBytes = 0;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  // The easy handle goes first because it still refers to the header list. It must already be out
  // of the multi handle by then, which Finish and the end of Run see to.
  ~Transfer() {
    curl_easy_cleanup(easy);
    curl_slist_free_all(headerList);
  }
};

// A limit of 0 means none. With a limit of 100 and 90 bytes held, a piece of 20 would make 110 and
// is refused whole; exactly 100 still passes. The refused transfer ends as a TransportError.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  if (transfer.maxBodyBytes > 0 && transfer.result.body.size() + size * count > transfer.maxBodyBytes) {
    return 0;  // curl ends the transfer with a write error
  }
  transfer.result.body.append(data, size * count);
  return size * count;
}

// Called by curl once for each header line. Only the first colon splits name from value, so a
// value may contain colons itself; the blank line that ends the headers has none and is skipped.
// Returning less than the full size would make curl end the transfer.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::string_view line(data, size * count);
  if (auto status = HttpStatusLine::Parse(line)) {
    // A new answer (after a redirect or a 100 Continue) replaces the last.
    transfer.result.status = status->status;
    transfer.result.reason = status->reason;
    transfer.result.headers.clear();
  } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
    transfer.result.headers.emplace_back(std::string(Trimmed(line.substr(0, colon))),
                                         std::string(Trimmed(line.substr(colon + 1))));
  }
  return size * count;
}

// Must run before Finish, since it reads the easy handle and the error buffer that Finish
// destroys. An HTTP error such as 404 still counts as Finished, because curl delivered an answer.
// On failure, the part of the body that arrived is not passed on.
HttpResult Classify(Transfer& transfer, CURLcode code) {
  if (code == CURLE_OK) {
    HttpResult result = std::move(transfer.result);
    result.outcome = HttpOutcome::Finished;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    result.status = static_cast<int>(status);
    return result;
  }
  const std::string message = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(code);
  // Curl has one code for both time limits, so the phase is told from its timers. An https
  // transfer that connected after 40 ms but never completed its TLS handshake has secured at 0 and
  // counts as a ConnectTimeout; once both timers are set, it is a ProcessingTimeout.
  if (code == CURLE_OPERATION_TIMEDOUT) {
    curl_off_t connected = 0;
    curl_off_t secured = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_CONNECT_TIME_T, &connected);
    curl_easy_getinfo(transfer.easy, CURLINFO_APPCONNECT_TIME_T, &secured);
    const bool ready = connected > 0 && (!transfer.https || secured > 0);
    return HttpResult::Failure(ready ? HttpOutcome::ProcessingTimeout : HttpOutcome::ConnectTimeout, message);
  }
  return HttpResult::Failure(HttpOutcome::TransportError, message);
}

}  // namespace

// A curl multi handle and the thread that drives it. Commands come from the
// main thread through a queue; curl itself is touched only by the worker.
class CurlHttpTransport::Pool {
 public:
  // The thread starts inside the constructor and uses the other members at once, so worker_ has to
  // stay the last member declared.
  Pool() : multi_(curl_multi_init()), worker_([this] { Run(); }) {}

  // The flag is set under the lock and the wakeup cuts a waiting poll short, so the join need not
  // wait out the poll's full second. The multi handle may go only after the worker has ended.
  // Transfers still open are dropped without calling their completions.
  ~Pool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    worker_.join();
    curl_multi_cleanup(multi_);
  }

  // The Transfer lives on the heap and keeps its address while ownership moves through the queue
  // and into active_. Curl holds pointers to it and to its error buffer, so it must not be moved
  // or copied.
  void Start(HttpRequestId id, const HttpRequest& request, Completion done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->done = std::move(done);
    transfer->requestBody = request.body;
    transfer->https = request.url.starts_with("https:");
    transfer->maxBodyBytes = request.maxBodyBytes;
    Configure(*transfer, request);
    Push(std::move(transfer));
  }

  void Cancel(HttpRequestId id) { Push(id); }
  // The cast to long picks the variant's limit alternative; RunCommands tells the commands apart
  // by type alone.
  void SetLimit(int maxConnectionsPerHost) { Push(static_cast<long>(maxConnectionsPerHost)); }

 private:
  using Command = std::variant<std::unique_ptr<Transfer>, HttpRequestId, long>;

  static void Configure(Transfer& t, const HttpRequest& request) {
    t.easy = curl_easy_init();
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    // RunCompletions gets from a finished easy handle back to its Transfer through this pointer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    // Keeps curl from using signals for its time-outs, which do not mix with several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // The first address may be http, but a redirect to an http address fails, even when the
    // request began on http.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(request.totalTimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    for (const auto& [name, value] : request.headers) {
      t.headerList = curl_slist_append(t.headerList, (name + ": " + value).c_str());
    }
    if (request.method == HttpMethod::Post) {
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      // Curl does not copy the body given by POSTFIELDS, so it points at the Transfer's own copy
      // rather than the caller's request. The explicit size lets the body contain zero bytes.
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.requestBody.size()));
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.requestBody.data());
      // No "Expect: 100-continue" round trip before the body.
      t.headerList = curl_slist_append(t.headerList, "Expect:");
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
  }

  void Push(Command command) {
    {
      std::lock_guard lock(mutex_);
      commands_.push_back(std::move(command));
    }
    curl_multi_wakeup(multi_);
  }

  // The handle leaves the multi handle before the Transfer is destroyed. The completion is moved
  // out first, so it runs after curl's resources are freed and with no lock held.
  void Finish(std::unique_ptr<Transfer> transfer, HttpResult result) {
    curl_multi_remove_handle(multi_, transfer->easy);
    auto done = std::move(transfer->done);
    transfer.reset();
    if (done) done(std::move(result));
  }

  // Swapping the queue out keeps the lock short, so callers are not held up by curl or by a
  // completion. A cancel for an id that is not active, because it has finished or belongs to
  // another pool, does nothing, and so a completion is not called twice.
  void RunCommands() {
    std::deque<Command> commands;
    {
      std::lock_guard lock(mutex_);
      commands.swap(commands_);
    }
    for (auto& command : commands) {
      if (auto* transfer = std::get_if<std::unique_ptr<Transfer>>(&command)) {
        const HttpRequestId id = (*transfer)->id;
        curl_multi_add_handle(multi_, (*transfer)->easy);
        active_.emplace(id, std::move(*transfer));
      } else if (auto* id = std::get_if<HttpRequestId>(&command)) {
        if (auto it = active_.find(*id); it != active_.end()) {
          auto cancelled = std::move(it->second);
          active_.erase(it);
          Finish(std::move(cancelled), HttpResult::Failure(HttpOutcome::Aborted, "aborted"));
        }
      } else {
        curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, std::get<long>(command));
      }
    }
  }

  void RunCompletions() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* raw = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
      // Copied now, because the message is no longer valid once Finish removes the handle.
      const CURLcode code = message->data.result;
      auto it = active_.find(raw->id);
      auto transfer = std::move(it->second);
      active_.erase(it);
      HttpResult result = Classify(*transfer, code);
      Finish(std::move(transfer), std::move(result));
    }
  }

  void Run() {
    for (;;) {
      {
        std::lock_guard lock(mutex_);
        if (stopping_) break;
      }
      RunCommands();
      int running = 0;
      curl_multi_perform(multi_, &running);
      RunCompletions();
      // Waits up to 1000 ms for socket activity, a curl timer or a wakeup. A wakeup sent between
      // RunCommands and this call is remembered and makes the poll return at once, so a fresh
      // command does not wait.
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    for (auto& [id, transfer] : active_) curl_multi_remove_handle(multi_, transfer->easy);
    active_.clear();
  }

  CURLM* multi_;
  std::mutex mutex_;
  std::deque<Command> commands_;
  bool stopping_ = false;
  std::unordered_map<HttpRequestId, std::unique_ptr<Transfer>> active_;
  std::thread worker_;
};

CurlHttpTransport::CurlHttpTransport() { InitCurlOnce(); }

// Defined here because Pool is incomplete in the header. Destroying the pools joins each worker in
// turn.
CurlHttpTransport::~CurlHttpTransport() = default;

// Creates the pool and its thread on first use, so a limit can be set before the first request.
// Pools stay until the transport is destroyed, which keeps the returned reference valid after the
// lock is released.
CurlHttpTransport::Pool& CurlHttpTransport::PoolNamed(const std::string& name) {
  std::lock_guard lock(mutex_);
  auto& pool = pools_[name];
  if (!pool) pool = std::make_unique<Pool>();
  return *pool;
}

void CurlHttpTransport::Start(HttpRequestId id, const HttpRequest& request, Completion done) {
  PoolNamed(request.pool).Start(id, request, std::move(done));
}

// The id does not tell its pool, so each pool is asked and those that do not hold it ignore the
// command.
void CurlHttpTransport::Cancel(HttpRequestId id) {
  std::lock_guard lock(mutex_);
  for (auto& [name, pool] : pools_) pool->Cancel(id);
}

void CurlHttpTransport::SetPoolLimit(const std::string& pool, int maxConnectionsPerHost) {
  PoolNamed(pool).SetLimit(maxConnectionsPerHost);
}

}  // namespace engine
