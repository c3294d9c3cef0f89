// Runs the game on a prepared board, headless or in a window, and prints what
// the benchmarks read of a whole process: its resident memory at the end and
// the share of one core it used over the last part of the run.
//   skyport_probe [--window] [--board full|parked|new] [--seconds N] [--measure-after S] --data-dir DIR
// Prints one line: "rss_mb=... private_mb=... cpu_percent=...".
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/host/HeadlessHost.h"
#include "engine/host/SdlHost.h"
#include "engine/scene/SceneManager.h"
#include "support/FullBoardGame.h"

namespace {
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
}  // namespace

int main(int argc, char** argv) {
  bool window = false;
  auto board = bench_support::Board::Full;
  double seconds = 20.0, measureAfter = -1.0;
  std::string dataDir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    if (arg == "--window") {
      window = true;
    } else if (arg == "--board") {
      const std::string name = value;
      board = name == "parked" ? bench_support::Board::Parked
              : name == "new"  ? bench_support::Board::NewPlayer
                               : bench_support::Board::Full;
      ++i;
    } else if (arg == "--seconds") {
      seconds = std::atof(value);
      ++i;
    } else if (arg == "--measure-after") {
      measureAfter = std::atof(value);
      ++i;
    } else if (arg == "--data-dir") {
      dataDir = value;
      ++i;
    } else {
      std::fprintf(stderr, "skyport_probe: unknown option '%s'\n", arg.c_str());
      return 2;
    }
  }
  if (dataDir.empty()) {
    std::fputs("skyport_probe: --data-dir is needed\n", stderr);
    return 2;
  }
  if (measureAfter < 0) measureAfter = seconds / 2;

  double rss = -1, privateRss = -1, cpuPercent = -1;
  if (window) {
    engine::SdlHost host({.seconds = seconds});
    if (!host.Open()) return 1;
    bench_support::PrepareGame(host.runtime().Scenes(), board, dataDir);
    if (!host.Boot("MainScene")) return 1;
    // Samples from the side while the window's loop runs.
    std::thread sampler([&] {
      std::this_thread::sleep_for(std::chrono::duration<double>(measureAfter));
      const double cpu0 = CpuSeconds();
      const auto t0 = std::chrono::steady_clock::now();
      std::this_thread::sleep_for(std::chrono::duration<double>(seconds - measureAfter - 0.5));
      const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      cpuPercent = 100.0 * (CpuSeconds() - cpu0) / wall;
      rss = bench_support::ResidentMb();
      privateRss = bench_support::PrivateResidentMb();
    });
    host.Run();
    sampler.join();
  } else {
    engine::HeadlessHost host;
    bench_support::PrepareGame(host.runtime().Scenes(), board, dataDir);
    if (!host.Boot("MainScene")) return 1;
    host.RunFor(measureAfter);
    const double cpu0 = CpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    host.RunFor(seconds - measureAfter);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    cpuPercent = 100.0 * (CpuSeconds() - cpu0) / std::max(wall, 1e-9);
    rss = bench_support::ResidentMb();
    privateRss = bench_support::PrivateResidentMb();
    host.Quit();
  }
  std::printf("rss_mb=%.1f private_mb=%.1f cpu_percent=%.2f\n", rss, privateRss, cpuPercent);
  return 0;
}
