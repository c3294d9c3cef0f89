/*
 * Ties the HTTP server to the service that answers its requests. Start loads the settings, opens
 * the state, gives both to a new service and then starts a server whose callbacks lead to the
 * service and the log. Those callbacks hold plain pointers, so the server must be gone before the
 * service is destroyed, an order that Stop keeps.
 */
#include "stub-backend/StubBackend.h"

#include <cstdio>
#include <stdexcept>

#include "HttpServer.h"
#include "StubService.h"
#include "StubSettings.h"
#include "StubState.h"

namespace stub_backend {

struct StubBackend::Impl {
  StubOptions options;
  std::unique_ptr<StubService> service;
  std::unique_ptr<HttpServer> server;

  // The server's workers call this without a lock, so options.log must stand calls from several
  // threads at once.
  void Log(const std::string& line) const {
    if (options.log) {
      options.log(line);
    } else {
      std::printf("%s\n", line.c_str());
      // Shows each line at once even when stdout is a pipe or a file, where it is normally
      // buffered in blocks.
      std::fflush(stdout);
    }
  }
};

StubBackend::StubBackend(StubOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
}

StubBackend::~StubBackend() { Stop(); }

void StubBackend::Start() {
  // A second call while the server exists changes nothing.
  if (impl_->server) return;
  StubSettings settings = StubSettings::Load(impl_->options);
  std::vector<std::string> warnings;
  auto state = std::make_unique<StubState>(impl_->options.dbFile, warnings);
  for (const std::string& warning : warnings) impl_->Log("warning: " + warning);
  impl_->service = std::make_unique<StubService>(std::move(settings), std::move(state));
  StubService* service = impl_->service.get();
  Impl* impl = impl_.get();
  // One line per request; never a body, a token or the accesskey (the path
  // is logged without its query).
  impl_->server = std::make_unique<HttpServer>(
      [service](const HttpRequestIn& request) { return service->Handle(request); },
      [impl](const HttpRequestIn& request, int status, std::chrono::milliseconds took) {
        // A request whose first line does not read has neither method nor path and is logged as "-
        // - 400 0 ms".
        impl->Log((request.method.empty() ? std::string("-") : request.method) + " " +
                  (request.path.empty() ? std::string("-") : request.path) + " " +
                  (status == 0 ? std::string("dropped") : std::to_string(status)) + " " +
                  std::to_string(took.count()) + " ms");
      });
  // The service learns the bound port before the first request is accepted, which matters when the
  // port option is 0.
  impl_->server->Start(impl_->options.port, [service](int port) { service->SetPort(port); });
}

void StubBackend::Stop() {
  if (!impl_ || !impl_->server) return;
  // The server's Stop waits for workers that may still be inside the service's Handle, so the
  // service is told first and destroyed last.
  impl_->service->Stop();
  impl_->server->Stop();
  impl_->server.reset();
  impl_->service.reset();
}

// Gives 0 while no server exists.
int StubBackend::Port() const { return impl_->server ? impl_->server->Port() : 0; }

std::string StubBackend::Address() const { return "http://127.0.0.1:" + std::to_string(Port()); }

}  // namespace stub_backend
