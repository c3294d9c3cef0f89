// skyport-stub-backend: the backend stand-in as a program of its own, for
// scripts/play and for trying the game against it by hand.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "stub-backend/StubBackend.h"

namespace {

void PrintUsage() {
  std::puts(
      "Usage: skyport-stub-backend [--port N] [--db FILE] [--fixtures DIR] [--app-config FILE]\n"
      "  --port N           the port on 127.0.0.1 (default 8010; 0 takes a free one)\n"
      "  --db FILE          keep the state in this SQLite file (default: in memory)\n"
      "  --fixtures DIR     the fixtures folder (tools/stub-backend/fixtures)\n"
      "  --app-config FILE  the game's app_config.ini (signing salt, client name)\n"
      "The first line it prints is \"listening on http://127.0.0.1:PORT\". Ctrl-C stops it.");
}

bool ReadPort(const std::string& text, int& port) {
  // At most five digits pass, so std::stoi can neither throw nor overflow: the largest value is
  // 99999. Signs and spaces are refused.
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  // Is set even when the result is false, as with "70000", so the caller must not use the port
  // then.
  port = std::stoi(text);
  return port <= 65535;
}

}  // namespace

int main(int argc, char** argv) {
  stub_backend::StubOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      PrintUsage();
      return 0;
    }
    // Every option left here takes a value, so an argument in last place is reported as lacking
    // one even when its name is unknown.
    if (i + 1 >= argc || (arg != "--port" && arg != "--db" && arg != "--fixtures" && arg != "--app-config")) {
      std::fprintf(stderr, "skyport-stub-backend: %s '%s'\n", i + 1 >= argc ? "a value is missing after" : "unknown option",
                   arg.c_str());
      PrintUsage();
      return 2;
    }
    const std::string value = argv[++i];
    if (arg == "--port") {
      if (!ReadPort(value, options.port)) {
        std::fprintf(stderr, "skyport-stub-backend: --port: expected 0 to 65535, got '%s'\n", value.c_str());
        return 2;
      }
    } else if (arg == "--db") {
      options.dbFile = value;
    } else if (arg == "--fixtures") {
      options.fixturesDir = value;
    } else {
      options.appConfigFile = value;
    }
  }

  // The signals are waited for, not handled: the stop runs on this thread.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Threads created after this inherit the mask. It is set before Start so that a signal to the
  // process stays pending for sigwait and does not end it by the default action.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  stub_backend::StubBackend stub(options);
  try {
    stub.Start();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "skyport-stub-backend: %s\n", e.what());
    return 1;
  }
  std::printf("listening on %s\n", stub.Address().c_str());
  // Output to a pipe is buffered in blocks, so without the flush a script waiting for this line
  // would not see it while the stub runs.
  std::fflush(stdout);
  int received = 0;
  // Blocks the main thread until one of the two signals arrives, then Stop runs as ordinary code,
  // free of the limits of a signal handler.
  sigwait(&stopSignals, &received);
  stub.Stop();
  std::printf("stopped (%s)\n", received == SIGINT ? "SIGINT" : "SIGTERM");
  return 0;
}
