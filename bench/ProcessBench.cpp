// Whole processes, as a player meets them: the game's launch to its first
// frame (headless) and to its first picture (in a window), against a program
// that only opens a window and presents once; resident memory after 20 s on
// a full board; and the share of a core the window takes on a still main
// screen, the tutorial's first screen, a screen with one moving hand and the
// full board. Window cases need a display (DISPLAY), else they are skipped;
// they use SDL's software renderer unless their name says otherwise
// ("DefaultRenderer": the game's own choice; "Gl": SDL's GL renderer, the
// choice SDL made by itself). cpu_percent is the game process's CPU time
// over the wall time measured, as a share of one core.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resource/PictureFile.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  double seconds = 0.0;
  // From the launch to the moment the program said "first picture"; 0 when
  // it never did.
  double secondsToFirstPicture = 0.0;
  std::string output;
};

constexpr std::string_view kFirstPicture = "first picture\n";

// Starts a program with extra environment entries and waits for it.
Outcome Run(std::vector<std::string> args, const std::vector<std::string>& extraEnv = {}) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  int pipeFds[2];
  Outcome outcome;
  if (pipe(pipeFds) != 0) return outcome;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned == 0) {
    char buffer[512];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
      outcome.output.append(buffer, static_cast<std::size_t>(n));
      if (outcome.secondsToFirstPicture == 0.0 && outcome.output.find(kFirstPicture) != std::string::npos) {
        outcome.secondsToFirstPicture = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      }
    }
    waitpid(pid, &outcome.status, 0);
  }
  close(pipeFds[0]);
  outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return outcome;
}

// "a=1 b=2" -> {a: 1, b: 2}
std::map<std::string, double> Fields(const std::string& line) {
  std::map<std::string, double> fields;
  std::istringstream in(line);
  for (std::string word; in >> word;) {
    const auto eq = word.find('=');
    if (eq != std::string::npos) fields[word.substr(0, eq)] = std::atof(word.substr(eq + 1).c_str());
  }
  return fields;
}

bool HasDisplay(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (display && *display) return true;
  state.SkipWithError("no display (set DISPLAY, e.g. under Xvfb)");
  return false;
}

std::string FreshDataDir(const char* name) {
  const fs::path dir = fs::temp_directory_path() / ("skyport-bench-" + std::to_string(getpid())) / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

const std::vector<std::string> kWindowEnv{"SDL_RENDER_DRIVER=software", "SDL_AUDIODRIVER=dummy"};

// The whole run, launch to exit; with `toFirstPicture` only up to the
// program's "first picture" line (the quit after it is not the launch's).
void Timed(benchmark::State& state, const std::vector<std::string>& args, const std::vector<std::string>& env,
           bool toFirstPicture = false) {
  double wholeRuns = 0.0;
  for (auto _ : state) {
    const Outcome outcome = Run(args, env);
    if (outcome.status != 0 || (toFirstPicture && outcome.secondsToFirstPicture == 0.0)) {
      state.SkipWithError(outcome.status != 0 ? "the program failed" : "the program never reported its first picture");
      return;
    }
    state.SetIterationTime(toFirstPicture ? outcome.secondsToFirstPicture : outcome.seconds);
    wholeRuns += outcome.seconds;
  }
  if (toFirstPicture) state.counters["whole_run_ms"] = 1000.0 * wholeRuns / static_cast<double>(state.iterations());
}

// Launch, one frame (a 50th of a second of game time) and the orderly quit:
// an upper bound of the launch to the first frame.
void BM_LaunchToFirstFrameHeadless(benchmark::State& state) {
  Timed(state, {SKYPORT_BINARY, "--headless", "--seconds", "0.02", "--data-dir", FreshDataDir("launch-headless")}, {});
}
BENCHMARK(BM_LaunchToFirstFrameHeadless)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

// Launch to the first picture the window shows (the run goes on to its
// quit, counted apart as whole_run_ms).
void BM_LaunchToFirstPictureInTheWindow(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  Timed(state,
        {SKYPORT_BINARY, "--report-first-picture", "--seconds", "0.02", "--data-dir", FreshDataDir("launch-window")},
        kWindowEnv, true);
}
BENCHMARK(BM_LaunchToFirstPictureInTheWindow)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

// The build's packed art turned back into the pages it wrote before (PNG
// with stored rows, the same file names otherwise, the indexes pointing at
// them), under the temp folder; empty when that fails. Single pictures stay
// packed: the game looks for those as packed files only.
std::string OldPngPages() {
  const std::string root = [] {
    const fs::path out = fs::temp_directory_path() / ("skyport-bench-" + std::to_string(getpid())) / "png-pages";
    fs::remove_all(out);
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(PACKED_ASSETS_DIR, ec)) {
      const fs::path target = out / fs::relative(entry.path(), PACKED_ASSETS_DIR);
      if (entry.is_directory()) {
        fs::create_directories(target);
        continue;
      }
      const bool atlasFolder = fs::exists(entry.path().parent_path() / "index.json");
      std::string error;
      if (atlasFolder && entry.path().filename() == "index.json") {
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::size_t at; (at = text.find(".lz4\"")) != std::string::npos;) text.replace(at, 4, ".png");
        std::ofstream(target) << text;
      } else if (atlasFolder && entry.path().extension() == ".lz4") {
        const auto picture = engine::PictureFile::Read(entry.path(), error);
        fs::path png = target;
        png.replace_extension(".png");
        if (!picture || !engine::PictureFile::WriteStoredPng(png, *picture, error)) return std::string();
      } else {
        fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, ec);
      }
    }
    return ec ? std::string() : out.string();
  }();
  return root;
}

// Launch to the first picture in the window with the packed pages and,
// beside it in the same iteration (so both meet the same load), with the
// PNG pages the build wrote before: the reported time is the packed pages',
// png_pages_ms the old pages', png_over_packed their ratio.
void BM_LaunchToFirstPicturePackedBesidePngPages(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  const std::string pngPages = OldPngPages();
  if (pngPages.empty()) {
    state.SkipWithError("could not write the PNG pages");
    return;
  }
  double packedTotal = 0.0, pngTotal = 0.0;
  for (auto _ : state) {
    double seconds[2] = {0.0, 0.0};
    for (int which = 0; which < 2; ++which) {
      std::vector<std::string> env = kWindowEnv;
      env.push_back("GAME_PACKED_ASSETS_DIR=" + (which == 0 ? std::string(PACKED_ASSETS_DIR) : pngPages));
      const Outcome outcome = Run({SKYPORT_BINARY, "--report-first-picture", "--seconds", "0.02", "--data-dir",
                                   FreshDataDir(which == 0 ? "launch-packed" : "launch-png")},
                                  env);
      if (outcome.status != 0 || outcome.secondsToFirstPicture == 0.0) {
        state.SkipWithError("the game failed or never reported its first picture");
        return;
      }
      seconds[which] = outcome.secondsToFirstPicture;
    }
    state.SetIterationTime(seconds[0]);
    packedTotal += seconds[0];
    pngTotal += seconds[1];
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["png_pages_ms"] = 1000.0 * pngTotal / n;
  state.counters["png_over_packed"] = packedTotal > 0.0 ? pngTotal / packedTotal : 0.0;
  std::error_code ec;
  fs::remove_all(pngPages, ec);  // 165 MB of pixels
}
BENCHMARK(BM_LaunchToFirstPicturePackedBesidePngPages)->UseManualTime()->Iterations(12)->Unit(benchmark::kMillisecond);

// Yardstick: SDL started, a window opened, one present, quit.
void BM_LaunchYardstickWindowPresentOnce(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  Timed(state, {YARDSTICK_BINARY}, kWindowEnv, true);
}
BENCHMARK(BM_LaunchYardstickWindowPresentOnce)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

void Probe(benchmark::State& state, std::vector<std::string> args, const std::vector<std::string>& env) {
  for (auto _ : state) {
    const Outcome outcome = Run(args, env);
    const auto fields = Fields(outcome.output);
    if (outcome.status != 0 || !fields.count("rss_mb")) {
      state.SkipWithError("the probe failed");
      return;
    }
    state.SetIterationTime(outcome.seconds);
    state.counters["rss_MB"] = fields.at("rss_mb");
    state.counters["private_MB"] = fields.at("private_mb");
    state.counters["cpu_percent"] = fields.at("cpu_percent");
  }
}

void BM_ResidentMemoryFullBoard20sHeadless(benchmark::State& state) {
  Probe(state, {PROBE_BINARY, "--board", "full", "--seconds", "20", "--data-dir", FreshDataDir("memory-headless")},
        {});
}
BENCHMARK(BM_ResidentMemoryFullBoard20sHeadless)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_ResidentMemoryFullBoard20sInTheWindow(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  Probe(state,
        {PROBE_BINARY, "--window", "--board", "full", "--seconds", "20", "--data-dir", FreshDataDir("memory-window")},
        kWindowEnv);
}
BENCHMARK(BM_ResidentMemoryFullBoard20sInTheWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// Yardstick of the window's memory: what SDL and a presented window take.
void BM_ResidentMemoryYardstickWindow(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  Probe(state, {YARDSTICK_BINARY, "--report"}, kWindowEnv);
}
BENCHMARK(BM_ResidentMemoryYardstickWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The main screen with parked planes and nothing moving, measured from its
// 4th to its 12th second: cpu_percent is the share of one core.
void BM_IdleMainScreenInTheWindow(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  Probe(state,
        {PROBE_BINARY, "--window", "--board", "parked", "--seconds", "12.5", "--measure-after", "4", "--data-dir",
         FreshDataDir("idle-window")},
        kWindowEnv);
}
BENCHMARK(BM_IdleMainScreenInTheWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The window as a player meets it on this machine: no renderer asked for,
// so the game chooses (on a machine without a GPU, SDL's software renderer
// in place of a GL that draws in software).
const std::vector<std::string> kDefaultWindowEnv{"SDL_AUDIODRIVER=dummy"};
// What SDL picked by itself before the game chose: its GL renderer, on this
// machine a GL that draws in software.
const std::vector<std::string> kGlWindowEnv{"SDL_RENDER_DRIVER=opengl", "SDL_AUDIODRIVER=dummy"};

void WindowProbe(benchmark::State& state, const char* board, double seconds, double measureAfter,
                 const std::vector<std::string>& env, const char* dirName) {
  if (!HasDisplay(state)) return;
  Probe(state,
        {PROBE_BINARY, "--window", "--board", board, "--seconds", std::to_string(seconds), "--measure-after",
         std::to_string(measureAfter), "--data-dir", FreshDataDir(dirName)},
        env);
}

// A new player's first screen: the tutorial's story line with its bobbing
// arrow over the dark mask, from the 4th to the 12th second.
void BM_NewPlayerFirstScreenInTheWindow(benchmark::State& state) {
  WindowProbe(state, "new", 12.5, 4, kWindowEnv, "tutorial-window");
}
BENCHMARK(BM_NewPlayerFirstScreenInTheWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_NewPlayerFirstScreenInTheWindowDefaultRenderer(benchmark::State& state) {
  WindowProbe(state, "new", 12.5, 4, kDefaultWindowEnv, "tutorial-default");
}
BENCHMARK(BM_NewPlayerFirstScreenInTheWindowDefaultRenderer)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_NewPlayerFirstScreenInTheWindowGl(benchmark::State& state) {
  WindowProbe(state, "new", 12.5, 4, kGlWindowEnv, "tutorial-gl");
}
BENCHMARK(BM_NewPlayerFirstScreenInTheWindowGl)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// One small thing moving on a still screen: the idle hint's hand, which
// comes up after 15 s without a touch on the parked board, from the 18th to
// the 30th second.
void BM_IdleHintHandInTheWindow(benchmark::State& state) {
  WindowProbe(state, "parked", 30.5, 18, kWindowEnv, "hint-window");
}
BENCHMARK(BM_IdleHintHandInTheWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The full board (16 planes, 10 flying) from the 4th to the 20th second.
void BM_FullBoardInTheWindow(benchmark::State& state) {
  WindowProbe(state, "full", 20.5, 4, kWindowEnv, "full-window");
}
BENCHMARK(BM_FullBoardInTheWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_FullBoardInTheWindowDefaultRenderer(benchmark::State& state) {
  WindowProbe(state, "full", 20.5, 4, kDefaultWindowEnv, "full-default");
}
BENCHMARK(BM_FullBoardInTheWindowDefaultRenderer)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_FullBoardInTheWindowGl(benchmark::State& state) {
  WindowProbe(state, "full", 20.5, 4, kGlWindowEnv, "full-gl");
}
BENCHMARK(BM_FullBoardInTheWindowGl)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The full board after its planes have spread round the track: minutes 2
// to 5 of a five-minute run in the window. It takes five minutes, so it runs
// only when asked: SKYPORT_LONG_BENCH=1.
void BM_FullBoardInTheWindowMinutes2To5(benchmark::State& state) {
  if (std::getenv("SKYPORT_LONG_BENCH") == nullptr) {
    state.SkipWithError("five minutes long: set SKYPORT_LONG_BENCH=1 to run it");
    return;
  }
  WindowProbe(state, "full", 300.5, 120, kDefaultWindowEnv, "full-long");
}
BENCHMARK(BM_FullBoardInTheWindowMinutes2To5)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
