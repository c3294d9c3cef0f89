/*
 * Renders the runtime's frame offscreen to a PNG, but only on request: without a target folder no
 * renderer is even created.
 */
#include "support/KeptShot.h"

#include <cstdlib>
#include <filesystem>

#include "engine/render/OffscreenRenderer.h"

namespace testing_support {

void KeepShot(const engine::Runtime& runtime, const char* folderVariable, const std::string& name) {
  const char* dir = std::getenv(folderVariable);
  // An empty value counts as unset.
  if (dir == nullptr || *dir == '\0') return;
  engine::OffscreenRenderer renderer;
  // A renderer that isn't ready skips the picture without failing the test.
  if (!renderer.IsReady()) return;
  std::filesystem::create_directories(dir);
  renderer.SaveScreenshot(runtime, (std::filesystem::path(dir) / (name + ".png")).string());
}

}  // namespace testing_support
