#include "engine/host/HeadlessHost.h"

#include <cmath>

#include "engine/resource/DataFolder.h"
#include "engine/routine/MainThread.h"
#include "engine/scene/SceneManager.h"

namespace engine {

HeadlessHost::HeadlessHost(HeadlessOptions options) : options_(std::move(options)) {
  if (!options_.dataDir.empty()) DataFolder::SetRoot(options_.dataDir);
  if (options_.clock) DeviceClock::Install(options_.clock);
  runtime_ = std::make_unique<Runtime>();
}

HeadlessHost::~HeadlessHost() {
  Quit();
  runtime_.reset();
  MainThread::Clear();
}

bool HeadlessHost::Boot(const std::string& startScene) { return runtime_->Scenes().LoadSceneNow(startScene); }

void HeadlessHost::Step(int frames) {
  for (int i = 0; i < frames && !runtime_->HasQuit(); ++i) {
    if (runtime_->IsPaused()) return;
    if (options_.clock) options_.clock->AdvanceSeconds(options_.frameDelta);
    runtime_->Frame(options_.frameDelta);
  }
}

void HeadlessHost::RunFor(double seconds) {
  Step(static_cast<int>(std::ceil(seconds / options_.frameDelta - 1e-6)));
}

void HeadlessHost::PauseFor(double seconds) {
  Pause();
  runtime_->AdvanceRealtime(seconds);
  if (options_.clock) options_.clock->AdvanceSeconds(seconds);
  Resume();
}

void HeadlessHost::Pause() { runtime_->Pause(); }
void HeadlessHost::Resume() { runtime_->Resume(); }
void HeadlessHost::Quit() { runtime_->Quit(); }

}  // namespace engine
