#pragma once

#include <functional>
#include <memory>
#include <string>

namespace stub_backend {

struct StubOptions {
  // 0 takes a free port.
  int port = 8010;
  // The SQLite file; empty keeps the state in memory.
  std::string dbFile;
  // The folder of fixtures (remote_config.json).
  std::string fixturesDir;
  // The app configuration whose [backend] signing_salt and [app_config]
  // ClientName the stub checks against; SimulatedSocialAccounts.json is read
  // from the same folder.
  std::string appConfigFile;
  // Where the one line per request goes (stdout by default).
  std::function<void(const std::string& line)> log;
};

// A stand-in for the game's backend on 127.0.0.1, for tests and play. It
// checks requests as the real service does and keeps its state in SQLite.
class StubBackend {
 public:
  explicit StubBackend(StubOptions options);
  ~StubBackend();
  StubBackend(const StubBackend&) = delete;
  StubBackend& operator=(const StubBackend&) = delete;

  // Reads the settings and fixtures, opens the state and starts listening.
  // Throws std::runtime_error naming the file (and line) or the port that
  // stopped it.
  void Start();
  void Stop();
  int Port() const;
  // "http://127.0.0.1:PORT".
  std::string Address() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace stub_backend
