#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneManager;
}

namespace devtools {

// The developer scenes: test panels for one subsystem each, outside the
// game's own scenes, started with `--dev-scene NAME` in builds with
// developer tools.
class DevScenes {
 public:
  struct Entry {
    // The scene's name, as the command line takes it.
    const char* name;
    // One line for the help.
    const char* summary;
    void (*build)();
  };

  static const std::vector<Entry>& All();
  static const Entry* Find(const std::string& name);
  // Registers every developer scene under its name.
  static void Register(engine::SceneManager& scenes);
};

}  // namespace devtools
